/*
 * Turns the two embedded texts into maps and answers every lookup from them. The first lookup
 * parses both languages, whichever was asked for, and later ones reuse the result. The
 * one-argument texto takes the language from the game's record and hands over to the other form,
 * which logs a missing key; tiene does not.
 */
#include "shell/traducciones.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "shell/EstadoJuego.h"
#include "shell/textos/embebidos.h"

namespace selva::traducciones {
namespace {

using Tabla = std::map<std::string, std::string, std::less<>>;

// One entry a line, `key=text`; blank lines and lines starting with '#' are the data file's own notes.
// In a text, "\n" stands for a line break and "\\" for a backslash.
std::string desescapar(std::string_view crudo) {
    std::string fuera;
    fuera.reserve(crudo.size());
    for (std::size_t i = 0; i < crudo.size(); ++i) {
        // A backslash at the very end, or before any other character, is kept as it stands. Both
        // characters of a pair are consumed together, so `\\n` gives a backslash and an n, not a
        // line break.
        if (crudo[i] == '\\' && i + 1 < crudo.size()) {
            if (crudo[i + 1] == 'n') {
                fuera += '\n';
                ++i;
                continue;
            }
            if (crudo[i + 1] == '\\') {
                fuera += '\\';
                ++i;
                continue;
            }
        }
        fuera += crudo[i];
    }
    return fuera;
}

Tabla leer(std::string_view datos) {
    Tabla tabla;
    while (!datos.empty()) {
        const std::size_t fin = datos.find('\n');
        std::string_view linea = datos.substr(0, fin);
        datos = fin == std::string_view::npos ? std::string_view{} : datos.substr(fin + 1);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        if (linea.empty() || linea.front() == '#') continue;
        // Only the first '=' splits, so `a=b=c` gives key `a` and text `b=c`.
        const std::size_t igual = linea.find('=');
        if (igual == std::string_view::npos || igual == 0) continue;
        // emplace keeps the first entry when a key is repeated. `a=` stores an empty text, which
        // still counts as present.
        tabla.emplace(std::string(linea.substr(0, igual)), desescapar(linea.substr(igual + 1)));
    }
    return tabla;
}

bool esEspanol(std::string_view idioma) { return idioma == "es"; }

const Tabla& tablaDe(std::string_view idioma) {
    static const Tabla en = leer(textos::ingles());
    static const Tabla es = leer(textos::espanol());
    return esEspanol(idioma) ? es : en;
}

void avisarFalta(std::string_view idioma, std::string_view clave) {
    eng::logOnce("Falta el texto " + std::string(clave) + " en " + (esEspanol(idioma) ? "es" : "en"));
}

}  // namespace

std::string texto(std::string_view clave) { return texto(estado().texto("idioma"), clave); }

std::string texto(std::string_view idioma, std::string_view clave) {
    const Tabla& tabla = tablaDe(idioma);
    if (auto it = tabla.find(clave); it != tabla.end()) return it->second;
    avisarFalta(idioma, clave);
    return std::string(clave);
}

bool tiene(std::string_view idioma, std::string_view clave) { return tablaDe(idioma).contains(clave); }

}  // namespace selva::traducciones

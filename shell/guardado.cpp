#include "shell/guardado.h"

#include <cmath>

namespace selva {

std::optional<std::vector<std::string>> explode(std::string_view separador, std::string_view texto) {
    if (separador.empty()) return std::nullopt;
    std::vector<std::string> piezas;
    std::size_t desde = 0;
    for (;;) {
        std::size_t en = texto.find(separador, desde);
        if (en == std::string_view::npos) break;
        piezas.emplace_back(texto.substr(desde, en - desde));
        desde = en + separador.size();
    }
    piezas.emplace_back(texto.substr(desde));
    return piezas;
}

std::string textoGuardado(const EstadoJuego& e) {
    std::string s;
    s.reserve(1400);
    for (std::string_view n : camposGuardados()) {
        if (const EstadoJuego::Valor* v = e.valor(n))
            s += comoTexto(*v);
        else
            s += comoTexto(valorPorDefecto(n));
        s += kSeparador;
    }
    return s;
}

namespace {

bool esSecuencia(std::string_view s) {
    if (s.size() > 4) return false;
    for (char c : s)
        if (c < '1' || c > '4') return false;
    return true;
}

void aviso(const ReglasLectura& r, const std::string& linea) {
    if (r.aviso) r.aviso(linea);
}

std::string citar(std::string_view s) {
    // Keep a foreign file's bytes from flooding the console.
    constexpr std::size_t kMax = 40;
    std::string c(s.substr(0, kMax));
    for (char& ch : c)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) ch = '?';
    if (s.size() > kMax) c += "...";
    return "\"" + c + "\"";
}

// Takes piece p for field nombre, repairing what the game could not use. False when the torch sequence was
// unusable: the torch flags that go with it must then be cleared too, once all pieces are in.
bool leerCampo(EstadoJuego& e, std::string_view nombre, const std::string& p, const ReglasLectura& r) {
    const std::string n(nombre);
    switch (tipoDe(nombre)) {
    case TipoCampo::escena:
        if (p != "EINTRO" && !(r.hayPantalla && r.hayPantalla(p))) {
            aviso(r, "datos.txt: escena " + citar(p) + " no es ninguna pantalla; se lee EINTRO");
            e.fijar(nombre, "EINTRO");
            return true;
        }
        break;
    case TipoCampo::idioma:
        if (p != "es" && p != "en") {
            aviso(r, "datos.txt: idioma " + citar(p) + " no es es ni en; se lee en");
            e.fijar(nombre, "en");
            return true;
        }
        break;
    case TipoCampo::pista:
        // Kept as read so that it goes back unchanged, but never used as a path.
        if (p != "Audio/pista.mp3")
            aviso(r, "datos.txt: pista " + citar(p) + " no se usa; la musica es Audio/pista.mp3");
        break;
    case TipoCampo::volumen: {
        double v = aNumero(p);
        if (std::isnan(v)) {
            EstadoJuego::Valor d = valorPorDefecto(nombre);
            aviso(r, "datos.txt: " + n + " " + citar(p) + " no es un numero; se lee " + comoTexto(d));
            e.fijar(nombre, std::get<double>(d));
            return true;
        }
        if (v < 0 || v > 1) {
            double c = v < 0 ? 0.0 : 1.0;
            aviso(r, "datos.txt: " + n + " " + citar(p) + " fuera de 0 a 1; se lee " + formatoNumero(c));
            e.fijar(nombre, c);
            return true;
        }
        break;
    }
    case TipoCampo::secuencia:
        if (!esSecuencia(p)) {
            aviso(r, "datos.txt: secuencia " + citar(p) +
                         " no es una secuencia de antorchas; se lee vacia y las cuatro antorchas apagadas");
            e.fijar(nombre, std::string());
            return false;
        }
        break;
    case TipoCampo::numero:
        if (std::isnan(aNumero(p))) {
            aviso(r, "datos.txt: " + n + " " + citar(p) + " no es un numero; se lee 0");
            e.fijar(nombre, 0.0);
            return true;
        }
        break;
    }
    e.fijar(nombre, p);
    return true;
}

}  // namespace

void leerGuardado(EstadoJuego& e, std::string_view contenido, const ReglasLectura& r) {
    if (contenido.size() > kTamanoMaximoGuardado) {
        aviso(r, "datos.txt: pasa de " + std::to_string(kTamanoMaximoGuardado) + " bytes; solo se leen los primeros");
        contenido = contenido.substr(0, kTamanoMaximoGuardado);
    }
    std::vector<std::string> piezas = *explode(kSeparador, contenido);
    const auto& campos = camposGuardados();
    // A whole file ends with the separator, so its last piece is empty and holds no value.
    std::size_t hay = piezas.size();
    if (hay > 0 && piezas.back().empty() && hay <= kNumCampos + 1) --hay;
    if (hay < kNumCampos) {
        aviso(r, "datos.txt: trae " + std::to_string(hay) + " de " + std::to_string(kNumCampos) +
                     " valores; los que faltan toman su valor por defecto");
    }
    for (std::size_t k = hay; k < kNumCampos; ++k) {
        EstadoJuego::Valor d = valorPorDefecto(campos[k]);
        if (const double* x = std::get_if<double>(&d))
            e.fijar(campos[k], *x);
        else
            e.fijar(campos[k], std::get<std::string>(d));
    }
    bool antorchas = true;
    for (std::size_t k = 0; k < kNumCampos && k < hay; ++k) antorchas &= leerCampo(e, campos[k], piezas[k], r);
    if (!antorchas)
        for (std::string_view a : {"aencendido", "bencendido", "cencendido", "dencendido"}) e.fijar(a, 0.0);
}

}  // namespace selva

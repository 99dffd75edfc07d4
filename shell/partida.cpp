#include "shell/partida.h"

#include <fstream>
#include <memory>
#include <vector>

#include "engine/Context.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "shell/EstadoJuego.h"
#include "shell/guardado.h"
#include "shell/inventario.h"

namespace selva {

namespace {

constexpr const char* kArchivo = "datos.txt";

std::string rutaGuardado() { return eng::joinPath(eng::documentsDir(), kArchivo); }

// At most `max` bytes of the file; nothing when it does not open.
std::optional<std::string> leerPrincipio(const std::string& ruta, std::size_t max) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return std::nullopt;
    std::string s(max, '\0');
    f.read(s.data(), static_cast<std::streamsize>(max));
    s.resize(static_cast<std::size_t>(f.gcount()));
    return s;
}

// A step still due, with its work kept apart from its timer so that it can be carried out early, and what it does
// to the record.
struct Pendiente {
    eng::Handle temporizador;
    std::shared_ptr<std::function<void()>> paso;
    std::function<void(EstadoJuego&)> registro;
};

std::vector<Pendiente>& pasos() {
    static std::vector<Pendiente> p;
    return p;
}

// The game is ending: a step that changes the record is carried out before the record is written, so that a jar
// used up at a touch is not saved without what it was used for.
void cumplirPendientes() {
    std::vector<Pendiente> debidos;
    debidos.swap(pasos());
    for (Pendiente& d : debidos) {
        if (!d.temporizador.active()) continue;
        d.temporizador.cancel();
        (*d.paso)();
    }
}

eng::Handle& avisoSistema() {
    static eng::Handle h;
    return h;
}

void escribir(const EstadoJuego& e) {
    if (!eng::writeFileAtomic(rutaGuardado(), textoGuardado(e)))
        eng::log("No se pudo escribir datos.txt; queda el anterior y la partida sigue en memoria");
}

// The app may never come back from a suspend: the file holds what the steps still due give, while the running game
// keeps them for their own time.
void salvarConPendientes() {
    EstadoJuego copia = estado();
    for (const Pendiente& d : pasos())
        if (d.temporizador.active() && d.registro) d.registro(copia);
    escribir(copia);
}

}  // namespace

std::string idiomaDeDispositivo(std::string_view codigo) {
    // A device may name its region too ("es-MX", "es_ES"); the language is the part before it.
    std::string_view lengua = codigo.substr(0, codigo.find_first_of("-_"));
    return lengua == "es" ? "es" : "en";
}

void cargarestado() {
    EstadoJuego& e = estado();
    // One byte past the limit tells the reader the file is larger than any save of ours.
    if (auto contenido = leerPrincipio(rutaGuardado(), kTamanoMaximoGuardado + 1)) {
        eng::log("Cargando Estado...");
        ReglasLectura r;
        r.hayPantalla = [](std::string_view id) { return eng::hasScreen(std::string(id)); };
        r.aviso = [](const std::string& linea) { eng::log(linea); };
        leerGuardado(e, *contenido, r);
        return;
    }
    e.porDefecto();
    std::string idioma = idiomaDeDispositivo(eng::deviceLanguage());
    e.fijar("idioma", idioma);
    if (eng::platformName() == "android") eng::log(idioma);
}

void salvar() { escribir(estado()); }

void instalarGuardadoAlSalir() {
    avisoSistema().cancel();
    avisoSistema() = eng::onSystemEvent([](eng::SystemEvent ev) {
        if (ev == eng::SystemEvent::suspend) return salvarConPendientes();
        if (ev != eng::SystemEvent::exit) return;
        cumplirPendientes();
        salvar();
    });
}

void pasoDeJuego(int ms, std::function<void()> paso, std::function<void(EstadoJuego&)> registro) {
    auto& p = pasos();
    std::erase_if(p, [](const Pendiente& d) { return !d.temporizador.active(); });
    auto trabajo = std::make_shared<std::function<void()>>(std::move(paso));
    p.push_back({eng::game().after(ms, [trabajo] { (*trabajo)(); }), trabajo, std::move(registro)});
}

void reiniciarjuego() {
    reiniciar();
    // A clue still due from the game that is ending must not be noted in the new one.
    for (Pendiente& d : pasos()) d.temporizador.cancel();
    pasos().clear();
    estado().porDefectoSalvoIdioma();
    salvar();
}

}  // namespace selva

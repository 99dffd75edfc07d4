#include "shell/partida.h"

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
constexpr const char* kCopia = "datos.txt.bak";

std::string rutaGuardado() { return eng::joinPath(eng::documentsDir(), kArchivo); }
std::string rutaCopia() { return eng::joinPath(eng::documentsDir(), kCopia); }

// One save file as read: how the reading went, its values, and its bytes as they stand when it is small enough
// to be one of ours (to be kept as the backup).
struct Archivo {
    eng::ReadStatus estado = eng::ReadStatus::missing;
    LectorGuardado lector;
    std::string bytes;
    bool enteroDeLosNuestros = false;  // every value, and no larger than a save the game writes
};

Archivo leerArchivo(const std::string& ruta) {
    Archivo a;
    constexpr std::size_t kMaximoNuestro = kNumCampos * (kLargoMaximoValor + kSeparador.size());
    bool grande = false;
    a.estado = eng::readFileBlocks(ruta, [&](std::string_view b) {
        if (!grande && a.bytes.size() + b.size() <= kMaximoNuestro) a.bytes.append(b);
        else grande = true;
        return a.lector.anadir(b);
    });
    if (grande) a.bytes.clear();
    a.enteroDeLosNuestros = a.estado == eng::ReadStatus::ok && !grande && a.lector.valores() == kNumCampos;
    return a;
}

// A file that stands where the save should be but could not be read is somebody's game: it is never written over.
bool& guardadoIntocable() {
    static bool b = false;
    return b;
}

const char* porQue(eng::ReadStatus s) {
    return s == eng::ReadStatus::notRegular ? "no es un archivo normal" : "no se puede leer";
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
    if (guardadoIntocable()) {
        eng::log("datos.txt no se pudo leer al empezar; no se escribe encima y la partida sigue en memoria");
        return;
    }
    // The save on disk becomes the backup before it is replaced, unless it is not a whole save of ours (a cut file
    // must not push out a good backup).
    Archivo actual = leerArchivo(rutaGuardado());
    if (actual.enteroDeLosNuestros && !eng::writeFileAtomic(rutaCopia(), actual.bytes))
        eng::log("No se pudo escribir datos.txt.bak");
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
    const std::string idioma = idiomaDeDispositivo(eng::deviceLanguage());
    Archivo principal = leerArchivo(rutaGuardado());
    guardadoIntocable() =
        principal.estado == eng::ReadStatus::unreadable || principal.estado == eng::ReadStatus::notRegular;
    if (guardadoIntocable())
        eng::log(std::string("datos.txt ") + porQue(principal.estado) + "; no se escribira encima de el");
    // A power cut can leave the newest file empty or cut: the one before it, whole, is then the better game.
    const bool danado = principal.estado != eng::ReadStatus::ok || principal.lector.valores() < kNumCampos / 2;
    Archivo* elegido = principal.estado == eng::ReadStatus::ok ? &principal : nullptr;
    Archivo copia;
    if (danado && principal.estado != eng::ReadStatus::missing) {
        copia = leerArchivo(rutaCopia());
        if (copia.enteroDeLosNuestros) {
            eng::log("datos.txt esta vacio o danado; se carga la copia datos.txt.bak");
            elegido = &copia;
        }
    }
    if (elegido) {
        eng::log("Cargando Estado...");
        ReglasLectura r;
        r.hayPantalla = [](std::string_view id) { return eng::hasScreen(std::string(id)); };
        r.aviso = [](const std::string& linea) { eng::log(linea); };
        r.idioma = idioma;
        elegido->lector.leer(e, r);
        return;
    }
    e.porDefecto();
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

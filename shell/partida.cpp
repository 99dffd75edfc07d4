#include "shell/partida.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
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
    bool grande = false;  // larger than any save the game writes
};

Archivo leerArchivo(const std::string& ruta) {
    Archivo a;
    constexpr std::size_t kMaximoNuestro = kNumCampos * (kLargoMaximoValor + kSeparador.size());
    a.estado = eng::readFileBlocks(ruta, [&](std::string_view b) {
        if (!a.grande && a.bytes.size() + b.size() <= kMaximoNuestro) a.bytes.append(b);
        else a.grande = true;
        return a.lector.anadir(b);
    });
    if (a.grande) a.bytes.clear();
    return a;
}

ReglasLectura reglas(const std::string& idioma) {
    ReglasLectura r;
    r.hayPantalla = [](std::string_view id) { return eng::hasScreen(std::string(id)); };
    r.aviso = [](const std::string& linea) { eng::log(linea); };
    r.idioma = idioma;
    return r;
}

// How many values the game could take from a file, read by the one set of rules for the save and its backup.
std::size_t utiles(Archivo& a) {
    if (a.estado != eng::ReadStatus::ok) return 0;
    ReglasLectura r = reglas("en");
    r.aviso = nullptr;
    return a.lector.utiles(r);
}

// A backup the game may take values from: every value is there.
bool esCopiaEntera(const Archivo& a) { return a.estado == eng::ReadStatus::ok && a.lector.valores() >= kNumCampos; }

// Set when a file that stands where the save should be could neither be read nor moved aside: it is somebody's
// game, and is never written over.
bool& guardadoIntocable() {
    static bool b = false;
    return b;
}

// Set when start-up could not read datos.txt for a moment: the game in it was never loaded.
bool& sinCargar() {
    static bool b = false;
    return b;
}

// Moves a save the game cannot take out of the way, whole (a link as a link), under a name that says why and that
// no other file has; the console names it. False when it could not be moved.
bool apartar(const std::string& ruta, const char* etiqueta, const std::string& motivo) {
    namespace fs = std::filesystem;
    std::time_t ahora = std::time(nullptr);
    std::tm t{};
    gmtime_r(&ahora, &t);
    char fecha[32];
    std::strftime(fecha, sizeof fecha, "%Y%m%d-%H%M%S", &t);
    const std::string base = ruta + "." + etiqueta + "-" + fecha;
    std::error_code ec;
    for (int n = 1; n < 100; ++n) {
        const std::string nueva = n == 1 ? base : base + "-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(nueva, ec))) continue;
        if (std::rename(ruta.c_str(), nueva.c_str()) != 0) break;
        eng::log(std::string(kArchivo) + " " + motivo + "; se aparta entero como " +
                 fs::path(nueva).filename().string());
        return true;
    }
    eng::log(std::string(kArchivo) + " " + motivo + " y no se puede apartar; no se escribira encima de el");
    return false;
}

bool apartarIlegible(eng::ReadStatus s) {
    return apartar(rutaGuardado(), "ilegible",
                   s == eng::ReadStatus::notRegular ? "no es un archivo normal" : "no se puede leer");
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
    Archivo actual = leerArchivo(rutaGuardado());
    if (actual.estado == eng::ReadStatus::busy) {
        // The game on the disk may be one that was never loaded: it is not written over unseen.
        eng::log("datos.txt no se puede leer ahora; no se guarda esta vez y se intentara en el proximo guardado");
        return;
    }
    if (actual.estado == eng::ReadStatus::unreadable || actual.estado == eng::ReadStatus::notRegular) {
        if (!apartarIlegible(actual.estado)) {
            guardadoIntocable() = true;
            return;
        }
    } else if (actual.estado == eng::ReadStatus::ok && sinCargar()) {
        // Neither the game that could not be loaded nor the one played since is lost.
        if (!apartar(rutaGuardado(), "sin-cargar", "no se pudo leer al empezar")) return;
        sinCargar() = false;
        actual.estado = eng::ReadStatus::missing;
    }
    // The save on disk becomes the backup before it is replaced, unless it holds fewer usable values than the backup
    // (a cut or emptied file must not push out a good backup).
    if (actual.estado == eng::ReadStatus::ok && !actual.grande) {
        Archivo copia = leerArchivo(rutaCopia());
        const std::size_t n = utiles(actual);
        const bool mejor = n > 0 && n >= utiles(copia) && copia.estado != eng::ReadStatus::busy;
        if (mejor && !eng::writeFileAtomic(rutaCopia(), actual.bytes)) eng::log("No se pudo escribir datos.txt.bak");
    }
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
    guardadoIntocable() = false;
    sinCargar() = false;
    // A write that was cut short by the end of the process leaves its temporary file; nothing else would remove it.
    const std::size_t temporales =
        eng::removeLeftoverTemporaries(rutaGuardado()) + eng::removeLeftoverTemporaries(rutaCopia());
    if (temporales > 0)
        eng::log("Se borran " + std::to_string(temporales) + " archivos temporales de guardados que no terminaron");
    Archivo principal = leerArchivo(rutaGuardado());
    if (principal.estado == eng::ReadStatus::unreadable || principal.estado == eng::ReadStatus::notRegular) {
        // Kept whole for whoever wants it; the game then plays and saves as without it.
        guardadoIntocable() = !apartarIlegible(principal.estado);
    } else if (principal.estado == eng::ReadStatus::busy) {
        sinCargar() = true;
        eng::log("datos.txt no se puede leer ahora; se intentara de nuevo al guardar");
    }
    Archivo copia = leerArchivo(rutaCopia());
    const bool hayCopia = esCopiaEntera(copia) && utiles(copia) > 0;
    ReglasLectura r = reglas(idioma);
    // A power cut can leave the newest file empty or cut: what it lacks comes from the one before it, whole. A file
    // that gives no usable value at all is no save.
    if (principal.estado == eng::ReadStatus::ok && (utiles(principal) > 0 || !hayCopia)) {
        eng::log("Cargando Estado...");
        principal.lector.leer(e, r, hayCopia ? &copia.lector : nullptr);
        return;
    }
    if (hayCopia) {
        const char* porQue = principal.estado == eng::ReadStatus::ok        ? "esta vacio o danado"
                             : principal.estado == eng::ReadStatus::missing ? "no esta"
                                                                            : "no se pudo leer";
        eng::log(std::string(kArchivo) + " " + porQue + "; se carga la copia datos.txt.bak");
        eng::log("Cargando Estado...");
        r.archivo = kCopia;
        copia.lector.leer(e, r);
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

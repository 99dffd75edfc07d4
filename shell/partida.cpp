#include "shell/partida.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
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

// A temporary this old belongs to no write still going on.
constexpr std::chrono::seconds kEdadTemporal{60};

// One line when the documents folder cannot hold a save, so that the player knows where the game tried.
void avisarSiLaCarpetaNoSirve(const std::string& carpeta) {
    struct stat st {};
    std::string motivo;
    if (::stat(carpeta.c_str(), &st) != 0) motivo = std::strerror(errno);
    else if (!S_ISDIR(st.st_mode)) motivo = "no es una carpeta";
    else if (::access(carpeta.c_str(), W_OK | X_OK) != 0) motivo = std::strerror(errno);
    if (!motivo.empty())
        eng::log("La carpeta de datos " + carpeta + " no sirve (" + motivo + "); la partida no se podra guardar");
}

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

// At start-up a file that is busy for a moment (another program holding it, too many files open) is waited for a
// little: giving it up would start the game from an older file, or from nothing.
Archivo leerAlEmpezar(const std::string& ruta) {
    using Reloj = std::chrono::steady_clock;
    const Reloj::time_point hasta = Reloj::now() + std::chrono::seconds(1);
    for (;;) {
        Archivo a = leerArchivo(ruta);
        if (a.estado != eng::ReadStatus::busy || Reloj::now() >= hasta) return a;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

ReglasLectura reglas(const std::string& idioma) {
    ReglasLectura r;
    r.hayPantalla = [](std::string_view id) { return eng::hasScreen(std::string(id)); };
    r.aviso = [](const std::string& linea) { eng::log(linea); };
    r.idioma = idioma;
    return r;
}

// Per saved value, whether a file holds it usable, read by the one set of rules for the save and its backup.
std::vector<bool> utilesDe(Archivo& a) {
    if (a.estado != eng::ReadStatus::ok) return std::vector<bool>(kNumCampos, false);
    ReglasLectura r = reglas("en");
    r.aviso = nullptr;
    return a.lector.utilesPorValor(r);
}

// What the game knows of one of its two files.
struct Vigilado {
    const char* nombre;
    bool sinCargar = false;  // start-up could not read it: the game in it was never loaded
    bool intocable = false;  // it could neither be read nor moved aside: it is somebody's, never written over
    std::string ruta() const { return eng::joinPath(eng::documentsDir(), nombre); }
};

Vigilado& guardado() {
    static Vigilado v{kArchivo};
    return v;
}
Vigilado& respaldo() {
    static Vigilado v{kCopia};
    return v;
}

// Per saved value: true while the record holds only a default that start-up took because no file could give it.
// A file that holds such a value usable holds a game this one never took, and is not written over.
std::vector<bool>& sinValorDelDisco() {
    static std::vector<bool> v(kNumCampos, false);
    return v;
}

bool tieneLoQueNoSeCargo(Archivo& a) {
    const std::vector<bool> util = utilesDe(a);
    for (std::size_t k = 0; k < kNumCampos; ++k)
        if (util[k] && sinValorDelDisco()[k]) return true;
    return false;
}

// Moves a file the game cannot take out of the way, whole (a link as a link), under a name that says why and that
// no other file has; the console names it. False when it could not be moved.
bool apartar(const Vigilado& v, const char* etiqueta, const std::string& motivo) {
    namespace fs = std::filesystem;
    std::time_t ahora = std::time(nullptr);
    std::tm t{};
    gmtime_r(&ahora, &t);
    char fecha[32];
    std::strftime(fecha, sizeof fecha, "%Y%m%d-%H%M%S", &t);
    const std::string ruta = v.ruta();
    const std::string base = ruta + "." + etiqueta + "-" + fecha;
    // A number after the date keeps every name apart, however many were moved aside in that second.
    for (unsigned n = 1; n != 0; ++n) {
        const std::string nueva = n == 1 ? base : base + "-" + std::to_string(n);
        if (eng::renameNoReplace(ruta, nueva)) {
            eng::log(std::string(v.nombre) + " " + motivo + "; se aparta entero como " +
                     fs::path(nueva).filename().string());
            return true;
        }
        if (errno != EEXIST) break;
    }
    eng::log(std::string(v.nombre) + " " + motivo + " y no se puede apartar; no se escribira encima de el");
    return false;
}

bool apartarIlegible(const Vigilado& v, eng::ReadStatus s) {
    return apartar(v, "ilegible", s == eng::ReadStatus::notRegular ? "no es un archivo normal" : "no se puede leer");
}

// Start-up's look at one of the files: one it cannot read is moved aside whole, one it cannot read just now is
// remembered as never loaded. Returns the file as read, with no values unless it was read.
Archivo empezarCon(Vigilado& v) {
    v = Vigilado{v.nombre};
    Archivo a = leerAlEmpezar(v.ruta());
    if (a.estado == eng::ReadStatus::unreadable || a.estado == eng::ReadStatus::notRegular) {
        // Kept whole for whoever wants it; the game then plays and saves as without it.
        v.intocable = !apartarIlegible(v, a.estado);
    } else if (a.estado == eng::ReadStatus::busy) {
        v.sinCargar = true;
        eng::log(std::string(v.nombre) + " no se puede leer ahora; no se escribira encima de el sin leerlo antes");
    }
    if (a.estado != eng::ReadStatus::ok) a.lector = LectorGuardado{};
    return a;
}

// Before a save replaces a file: a file that holds a game this one never loaded is moved aside first. False when
// the file must be left as it is (it cannot be read now, or moved). `a` is the file as it stands, missing once moved.
bool dejarSitio(Vigilado& v, Archivo& a) {
    if (v.intocable || a.estado == eng::ReadStatus::busy) return false;
    if (a.estado == eng::ReadStatus::unreadable || a.estado == eng::ReadStatus::notRegular) {
        if (!apartarIlegible(v, a.estado)) {
            v.intocable = true;
            return false;
        }
        a = Archivo{};
        return true;
    }
    if (a.estado != eng::ReadStatus::ok) return true;
    const char* motivo = v.sinCargar              ? "no se pudo leer al empezar"
                         : tieneLoQueNoSeCargo(a) ? "tiene valores que esta partida no cargo"
                                                  : nullptr;
    if (!motivo) return true;
    // Neither the game that was never loaded nor the one played since is lost.
    if (!apartar(v, "sin-cargar", motivo)) return false;
    v.sinCargar = false;
    a = Archivo{};
    return true;
}

// Whether every value that `viejo` holds usable, `nuevo` holds usable too.
bool cubre(Archivo& nuevo, Archivo& viejo) {
    const std::vector<bool> n = utilesDe(nuevo), v = utilesDe(viejo);
    for (std::size_t k = 0; k < kNumCampos; ++k)
        if (v[k] && !n[k]) return false;
    return std::find(n.begin(), n.end(), true) != n.end();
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
    Vigilado& g = guardado();
    if (g.intocable) {
        eng::log("datos.txt no se pudo leer ni apartar; no se escribe encima y la partida sigue en memoria");
        return;
    }
    Archivo actual = leerArchivo(g.ruta());
    if (actual.estado == eng::ReadStatus::busy) {
        // The game on the disk may be one that was never loaded: it is not written over unseen.
        eng::log("datos.txt no se puede leer ahora; no se guarda esta vez y se intentara en el proximo guardado");
        return;
    }
    if (!dejarSitio(g, actual)) return;
    // The save on disk becomes the backup before it is replaced, unless the backup holds a value that it lacks (a
    // cut or emptied file must not push out a good backup).
    if (actual.estado == eng::ReadStatus::ok && !actual.grande) {
        Vigilado& b = respaldo();
        Archivo copia = leerArchivo(b.ruta());
        if (dejarSitio(b, copia) && cubre(actual, copia) && !eng::writeFileAtomic(b.ruta(), actual.bytes))
            eng::log("No se pudo escribir datos.txt.bak");
    }
    if (!eng::writeFileAtomic(g.ruta(), textoGuardado(e))) {
        eng::log("No se pudo escribir datos.txt; queda el anterior y la partida sigue en memoria");
        return;
    }
    // What the file holds now is this game's own.
    sinValorDelDisco().assign(kNumCampos, false);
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
    avisarSiLaCarpetaNoSirve(eng::documentsDir());
    // A write cut short by the end of the process leaves its temporary file; nothing else would remove it. A young
    // one may be another copy of the game saving right now.
    const std::size_t temporales = eng::removeLeftoverTemporaries(guardado().ruta(), kEdadTemporal) +
                                   eng::removeLeftoverTemporaries(respaldo().ruta(), kEdadTemporal);
    if (temporales > 0)
        eng::log("Se borran " + std::to_string(temporales) + " archivos temporales de guardados que no terminaron");
    Archivo principal = empezarCon(guardado());
    Archivo copia = empezarCon(respaldo());
    sinValorDelDisco().assign(kNumCampos, true);
    if (principal.estado != eng::ReadStatus::ok && copia.estado != eng::ReadStatus::ok) {
        e.porDefecto();
        e.fijar("idioma", idioma);
        if (eng::platformName() == "android") eng::log(idioma);
        return;
    }
    if (principal.estado != eng::ReadStatus::ok)
        eng::log(std::string(kArchivo) +
                 (principal.estado == eng::ReadStatus::missing ? " no esta" : " no se pudo leer") +
                 "; se carga la copia datos.txt.bak");
    eng::log("Cargando Estado...");
    // A power cut can leave the newest file empty or cut: what it lacks comes from the one before it.
    const Procedencia p = principal.lector.leer(e, reglas(idioma), &copia.lector);
    for (std::size_t k = 0; k < kNumCampos; ++k) sinValorDelDisco()[k] = p.de[k] == Origen::defecto;
    eng::log("Se toman " + std::to_string(p.cuantos(Origen::archivo)) + " valores de datos.txt, " +
             std::to_string(p.cuantos(Origen::copia)) + " de datos.txt.bak y " +
             std::to_string(p.cuantos(Origen::defecto)) + " por defecto");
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
    // The player asked for a new game: it takes the place of what the disk holds.
    sinValorDelDisco().assign(kNumCampos, false);
    salvar();
}

}  // namespace selva

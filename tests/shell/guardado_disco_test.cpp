// The save file on a real folder that a crash, a power cut, a second copy of the game or a stranger has left in
// some state: what start-up takes, and what a save leaves on the disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/guardado.h"
#include "shell/partida.h"
#include "tests/support/edad.h"
#include "tests/support/juego.h"

namespace selva {
namespace {

namespace fs = std::filesystem;

// A whole save of the default values with some replaced by name.
std::string partida(std::initializer_list<std::pair<std::string_view, std::string>> cambios) {
    EstadoJuego e;
    e.porDefecto();
    for (auto& [n, v] : cambios) e.fijar(n, v);
    return textoGuardado(e);
}

class Disco : public prueba::JuegoSinVentana {
protected:
    fs::path datos() const { return dir / "datos.txt"; }
    // The game stopped and its folder emptied, for the next case.
    void deNuevo() {
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::path copia() const { return dir / "datos.txt.bak"; }
    // Every name in the data folder.
    std::set<std::string> nombres() const {
        std::set<std::string> n;
        for (const auto& f : fs::directory_iterator(dir)) n.insert(f.path().filename().string());
        return n;
    }
    // The file of the data folder whose name begins so (empty when none).
    fs::path empiezaPor(const std::string& comienzo) const {
        for (const std::string& n : nombres())
            if (n.rfind(comienzo, 0) == 0) return dir / n;
        return {};
    }
};

struct Arranque {
    const char* nombre;
    std::function<void(const fs::path& dir)> preparar;
    const char* consola;  // a line that must be printed ("" for none)
    const char* ramasc;   // what the record holds afterwards
    const char* idioma;
    const char* piedrasq = "0";  // the last value of the file
};

TEST_F(Disco, StartUpTakesTheBestSaveTheFolderHolds) {
    const std::string buena = partida({{"ramasc", "1"}, {"idioma", "en"}, {"escena", "E110HUB"}});
    const std::string anterior = partida({{"ramasc", "1"}, {"cuchillot", "1"}, {"idioma", "en"}, {"piedrasq", "1"}});
    std::string vacios, crlf;
    for (std::size_t k = 0; k < kNumCampos; ++k) vacios += ", ", crlf += "0\r\n, ";
    // A folder holding this save and this backup.
    auto ambos = [](std::string guardado, std::string respaldo) {
        return [guardado, respaldo](const fs::path& d) {
            prueba::escribirArchivo(d / "datos.txt", guardado);
            prueba::escribirArchivo(d / "datos.txt.bak", respaldo);
        };
    };
    const std::string todoDeLaCopia = "Se toman 0 valores de datos.txt, 392 de datos.txt.bak y 0 por defecto";
    std::vector<Arranque> casos = {
        {"power cut: empty file, whole backup", ambos("", anterior), todoDeLaCopia.c_str(), "1", "en", "1"},
        {"file cut to a few values, whole backup: what it lacks", ambos(buena.substr(0, 40), anterior),
         "Se toman 5 valores de datos.txt, 387 de datos.txt.bak y 0 por defecto", "1", "en", "1"},
        {"file cut at 300 values, whole backup: the backup's last 92",
         ambos(buena.substr(0, buena.size() - 92 * 3), anterior),
         "Se toman 300 valores de datos.txt, 92 de datos.txt.bak y 0 por defecto", "1", "en", "1"},
        {"every value empty, whole backup", ambos(vacios, anterior), todoDeLaCopia.c_str(), "1", "en", "1"},
        {"CRLF in every value, whole backup", ambos(crlf, anterior), todoDeLaCopia.c_str(), "1", "en", "1"},
        {"noise, whole backup", ambos(std::string("\x01\xfe\x00zz\x80", 6), anterior), todoDeLaCopia.c_str(), "1", "en",
         "1"},
        // The backup is read as the save is: a line end or more after its last value does not make it worse.
        {"empty file, backup with a line end after its last value", ambos("", anterior + "\n"), todoDeLaCopia.c_str(),
         "1", "en", "1"},
        {"empty file, backup with more after value 392", ambos("", anterior + "1, 1, extra"), todoDeLaCopia.c_str(),
         "1", "en", "1"},
        {"whole file and a backup: the file", ambos(buena, anterior),
         "Se toman 392 valores de datos.txt, 0 de datos.txt.bak y 0 por defecto", "1", "en"},
        // A cut backup gives what it holds up to the cut, the rest takes the defaults.
        {"empty file, cut backup: what the backup holds", ambos("", anterior.substr(0, 900)),
         "Se toman 0 valores de datos.txt, 292 de datos.txt.bak y 100 por defecto", "1", "en"},
        {"no file beside a whole backup: the backup",
         [&](const fs::path& d) { prueba::escribirArchivo(d / "datos.txt.bak", anterior); },
         "datos.txt no esta; se carga la copia datos.txt.bak", "1", "en", "1"},
        {"no file, cut backup: what the backup holds",
         [&](const fs::path& d) { prueba::escribirArchivo(d / "datos.txt.bak", anterior.substr(0, 900)); },
         "datos.txt no esta; se carga la copia datos.txt.bak", "1", "en"},
        {"no file, a backup of noise: a new game in the device's language",
         [&](const fs::path& d) { prueba::escribirArchivo(d / "datos.txt.bak", "\x01\xfe"); },
         "Se toman 0 valores de datos.txt, 0 de datos.txt.bak y 392 por defecto", "0", "es"},
        {"dangling link", [](const fs::path& d) { fs::create_symlink(d / "nowhere", d / "datos.txt"); },
         "datos.txt no se puede leer", "0", "es"},
        {"looping link", [](const fs::path& d) { fs::create_symlink(d / "datos.txt", d / "datos.txt"); },
         "datos.txt no se puede leer", "0", "es"},
        {"unreadable file, whole backup",
         [&](const fs::path& d) {
             fs::create_symlink(d / "nowhere", d / "datos.txt"), prueba::escribirArchivo(d / "datos.txt.bak", anterior);
         },
         "se carga la copia datos.txt.bak", "1", "en", "1"},
        {"a FIFO, which would block the start", [](const fs::path& d) { ::mkfifo((d / "datos.txt").c_str(), 0600); },
         "datos.txt no es un archivo normal", "0", "es"},
        {"a folder", [](const fs::path& d) { fs::create_directory(d / "datos.txt"); },
         "datos.txt no es un archivo normal", "0", "es"},
    };
    for (const Arranque& c : casos) {
        SCOPED_TRACE(c.nombre);
        deNuevo();
        c.preparar(dir);
        eng::takeConsoleLines();
        ASSERT_TRUE(iniciar("es"));
        if (*c.consola) {
            EXPECT_TRUE(consolaTiene(c.consola));
        }
        EXPECT_EQ(estado().texto("ramasc"), c.ramasc);
        EXPECT_EQ(estado().texto("idioma"), c.idioma);
        EXPECT_EQ(estado().texto("piedrasq"), c.piedrasq);
    }
}

// The kinds of thing a stranger can leave where a save file should be that cannot be read as one.
struct Ilegible {
    const char* nombre;
    std::function<void(const fs::path& donde)> preparar;
    std::function<bool(const fs::path& apartado)> intacto;  // of what was moved aside
};
const std::vector<Ilegible>& ilegibles() {
    static const std::vector<Ilegible> k = {
        {"dangling link", [](const fs::path& p) { fs::create_symlink("elsewhere/datos.txt", p); },
         [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "elsewhere/datos.txt"; }},
        {"looping link", [](const fs::path& p) { fs::create_symlink(p, p); },
         [](const fs::path& p) { return fs::is_symlink(p); }},
        {"a link to a folder",
         [](const fs::path& p) {
             fs::create_directories(p.parent_path() / "fuera");
             prueba::escribirArchivo(p.parent_path() / "fuera" / "suyo", "theirs");
             fs::create_symlink(p.parent_path() / "fuera", p);
         },
         [](const fs::path& p) {
             return fs::is_symlink(p) && prueba::leerArchivo(p.parent_path() / "fuera" / "suyo") == "theirs";
         }},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             prueba::escribirArchivo(p / "dentro", "kept");
         },
         [](const fs::path& p) { return prueba::leerArchivo(p / "dentro") == "kept"; }},
    };
    return k;
}

TEST_F(Disco, AFileThatCannotBeReadIsMovedAsideWholeAndTheGameSaves) {
    const std::string anterior = partida({{"ramasc", "1"}, {"idioma", "en"}});
    for (const Ilegible& c : ilegibles()) {
        for (bool conCopia : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (conCopia ? ", beside a whole backup" : ""));
            deNuevo();
            c.preparar(datos());
            if (conCopia) prueba::escribirArchivo(copia(), anterior);
            eng::takeConsoleLines();
            ASSERT_TRUE(iniciar("en"));
            const fs::path apartado = empiezaPor("datos.txt.ilegible-");
            ASSERT_FALSE(apartado.empty());
            EXPECT_TRUE(consolaTiene("se aparta entero como " + apartado.filename().string()));
            EXPECT_TRUE(c.intacto(apartado));
            EXPECT_EQ(estado().texto("ramasc"), conCopia ? "1" : "0");  // the backup's game, when there is one
            estado().fijar("cuchillot", 1.0);
            app->notify(eng::SystemEvent::suspend);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(datos())));
            EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
            EXPECT_TRUE(c.intacto(apartado));
        }
    }
}

// Lowers the limit of open files so that the next open fails with EMFILE, while it lives.
struct SinDescriptores {
    rlimit antes{};
    SinDescriptores() {
        ::getrlimit(RLIMIT_NOFILE, &antes);
        const int libre = ::dup(0);
        ::close(libre);
        rlimit lleno = antes;
        lleno.rlim_cur = static_cast<rlim_t>(libre);
        ::setrlimit(RLIMIT_NOFILE, &lleno);
    }
    ~SinDescriptores() { ::setrlimit(RLIMIT_NOFILE, &antes); }
};

TEST_F(Disco, AReadThatFailsForAMomentIsTriedAgainAtTheNextSave) {
    const std::string suya = partida({{"ramasc", "1"}, {"idioma", "en"}});
    ASSERT_TRUE(iniciar("en"));
    prueba::escribirArchivo(datos(), suya);
    eng::takeConsoleLines();
    {
        SinDescriptores s;
        cargarestado();  // as at a start with too many files open
    }
    EXPECT_TRUE(consolaTiene("datos.txt no se puede leer ahora"));
    EXPECT_EQ(nombres(), std::set<std::string>{"datos.txt"});  // not a damaged file: left where it is
    estado().fijar("cuchillot", 1.0);
    {
        SinDescriptores s;
        app->notify(eng::SystemEvent::suspend);
    }
    EXPECT_TRUE(consolaTiene("se intentara en el proximo guardado"));
    EXPECT_EQ(prueba::leerArchivo(datos()), suya);
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
    // The game that could not be loaded is kept whole beside the one played since, and stays so.
    const fs::path apartado = empiezaPor("datos.txt.sin-cargar-");
    ASSERT_FALSE(apartado.empty());
    EXPECT_TRUE(consolaTiene("se aparta entero como " + apartado.filename().string()));
    app->notify(eng::SystemEvent::suspend);
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(prueba::leerArchivo(apartado), suya);
    EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
}

TEST_F(Disco, StartUpRemovesOnlyTheGamesOwnOldTemporaries) {
    using namespace std::chrono_literals;
    for (const char* n : {".datos.txt.saving-k3JxQ0", ".datos.txt.bak.saving-AAAAAA"}) {
        prueba::escribirArchivo(dir / n, "cut");
        ASSERT_TRUE(prueba::envejecer(dir / n, 5min));
    }
    // The player's own copies, temporaries of the older form (they cannot be told from a copy), a temporary of
    // another copy of the game that is saving right now, and other people's files.
    const std::set<std::string> ajenos = {
        "datos.txt.backup",         "datos.txt.copia1",     "datos.txt.251231",
        "datos.txt.OLDOLD",         "datos.txt.bak.backup", "datos.txt.old",
        "datos.txt.k3JxQ0",         "datos.txt.bak.AAAAAA", "notas.txt.k3JxQ0",
        ".datos.txt.saving-Fresh1", ".notas.saving-k3JxQ0", "datos.txt.ilegible-20260101-000000"};
    for (const std::string& n : ajenos) {
        prueba::escribirArchivo(dir / n, n);
        if (n != ".datos.txt.saving-Fresh1") {
            ASSERT_TRUE(prueba::envejecer(dir / n, 24h));
        }
    }
    fs::create_directory(dir / ".datos.txt.saving-ZZZZZZ");
    ASSERT_TRUE(prueba::envejecer(dir / ".datos.txt.saving-ZZZZZZ", 5min));
    prueba::escribirArchivo(datos(), partida({{"ramasc", "1"}}));
    eng::takeConsoleLines();
    ASSERT_TRUE(iniciar("en"));
    EXPECT_TRUE(consolaTiene("Se borran 2 archivos temporales"));
    std::set<std::string> quedan = ajenos;
    quedan.insert({"datos.txt", ".datos.txt.saving-ZZZZZZ"});
    EXPECT_EQ(nombres(), quedan);
    for (const std::string& n : ajenos) EXPECT_EQ(prueba::leerArchivo(dir / n), n);
    EXPECT_TRUE(estado().es("ramasc", 1));
    // The game's own saves leave none of its temporaries, and touch none of the rest.
    app->notify(eng::SystemEvent::suspend);
    app->notify(eng::SystemEvent::suspend);
    quedan.insert("datos.txt.bak");
    EXPECT_EQ(nombres(), quedan);
}

TEST_F(Disco, ADamagedSaveNeverPushesOutTheBackupsValues) {
    // The late-game values of the backup survive any number of saves after a start from a file that lacks them.
    const std::string anterior = partida({{"ramasc", "1"}, {"idioma", "en"}, {"piedrasq", "1"}, {"tablaq", "1"}});
    std::string vacios;
    for (std::size_t k = 0; k < kNumCampos; ++k) vacios += ", ";
    for (const std::string& danado : {anterior.substr(0, 900), vacios, std::string()}) {
        SCOPED_TRACE(danado.size());
        deNuevo();
        prueba::escribirArchivo(datos(), danado);
        prueba::escribirArchivo(copia(), anterior);
        ASSERT_TRUE(iniciar("es"));
        EXPECT_TRUE(estado().es("piedrasq", 1));
        app->notify(eng::SystemEvent::suspend);
        EXPECT_EQ(prueba::leerArchivo(copia()), anterior);  // the damaged file did not become the backup
        app->notify(eng::SystemEvent::suspend);
        app->notify(eng::SystemEvent::exit);
        for (const fs::path& f : {datos(), copia()}) {
            const std::string t = prueba::leerArchivo(f);
            EXPECT_EQ(t, anterior) << f;
        }
    }
}

TEST_F(Disco, EachSaveKeepsThePreviousOneAsTheBackup) {
    ASSERT_TRUE(iniciar("en"));
    app->notify(eng::SystemEvent::suspend);
    const std::string primera = prueba::leerArchivo(datos());
    EXPECT_FALSE(fs::exists(copia()));
    estado().fijar("ramasc", 1.0);
    app->notify(eng::SystemEvent::suspend);
    const std::string segunda = prueba::leerArchivo(datos());
    EXPECT_NE(segunda, primera);
    EXPECT_EQ(prueba::leerArchivo(copia()), primera);
    estado().fijar("cuchillot", 1.0);
    app->notify(eng::SystemEvent::exit);
    EXPECT_EQ(prueba::leerArchivo(copia()), segunda);
    // Nothing else is left in the folder: no temporary file.
    EXPECT_EQ(nombres(), (std::set<std::string>{"datos.txt", "datos.txt.bak"}));
}

TEST_F(Disco, ACutFileDoesNotPushOutAGoodBackup) {
    ASSERT_TRUE(iniciar("en"));
    estado().fijar("ramasc", 1.0);
    app->notify(eng::SystemEvent::suspend);
    app->notify(eng::SystemEvent::suspend);
    const std::string buena = prueba::leerArchivo(copia());
    // The file is cut behind the game's back (a crash of another copy, a power cut).
    prueba::escribirArchivo(datos(), buena.substr(0, 300));
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(prueba::leerArchivo(copia()), buena);
    EXPECT_EQ(prueba::leerArchivo(datos()), buena);  // the game in memory is the same
}

TEST_F(Disco, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
    const fs::path fuera = dir / "fuera";
    fs::create_directories(fuera);
    prueba::escribirArchivo(fuera / "ajeno.txt", "not the game's");
    fs::create_symlink(fuera / "ajeno.txt", dir / "datos.txt.tmp");
    ASSERT_TRUE(iniciar("en"));
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(prueba::leerArchivo(fuera / "ajeno.txt"), "not the game's");
    EXPECT_EQ(prueba::leerArchivo(datos()).size(), 1199u);
}

// Lets every open fail with EMFILE from now on, and lets them work again after ms, from another thread. The
// thread is running before the limit is lowered: the sanitizers' own checks need a descriptor.
struct SinDescriptoresUnMomento {
    rlimit antes{};
    std::atomic<bool> enMarcha{false};
    std::thread despues;
    std::optional<SinDescriptores> sin;
    explicit SinDescriptoresUnMomento(int ms) {
        ::getrlimit(RLIMIT_NOFILE, &antes);
        despues = std::thread([this, ms] {
            enMarcha = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            ::setrlimit(RLIMIT_NOFILE, &antes);
        });
        while (!enMarcha) std::this_thread::yield();
        sin.emplace();
    }
    ~SinDescriptoresUnMomento() { despues.join(); }
};

TEST_F(Disco, AStartThatFindsTheFilesBusyForAMomentWaitsForThem) {
    const std::string suya = partida({{"ramasc", "1"}, {"idioma", "en"}});
    const std::string anterior = partida({{"ramasc", "1"}, {"cuchillot", "1"}, {"idioma", "en"}});
    ASSERT_TRUE(iniciar("es"));
    prueba::escribirArchivo(datos(), suya);
    prueba::escribirArchivo(copia(), anterior);
    eng::takeConsoleLines();
    {
        SinDescriptoresUnMomento s(300);
        cargarestado();
    }
    EXPECT_FALSE(consolaTiene("no se puede leer ahora"));
    EXPECT_TRUE(estado().es("ramasc", 1));
    EXPECT_TRUE(estado().es("cuchillot", 0));
    EXPECT_EQ(estado().texto("idioma"), "en");
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(nombres(), (std::set<std::string>{"datos.txt", "datos.txt.bak"}));
    EXPECT_EQ(prueba::leerArchivo(copia()), suya);
}

TEST_F(Disco, FilesThatStayBusyAtStartAreNeverWrittenOverUnread) {
    // Both files are held by another program for longer than the start waits: the game starts anew, and neither
    // file's game is lost to its saves.
    const std::string suya = partida({{"ramasc", "1"}, {"idioma", "en"}});
    const std::string anterior = partida({{"cuchillot", "1"}, {"idioma", "en"}});
    ASSERT_TRUE(iniciar("es"));
    prueba::escribirArchivo(datos(), suya);
    prueba::escribirArchivo(copia(), anterior);
    eng::takeConsoleLines();
    {
        SinDescriptores s;
        cargarestado();
    }
    const std::vector<std::string> lineas = eng::takeConsoleLines();
    for (const char* n : {"datos.txt no se puede leer ahora", "datos.txt.bak no se puede leer ahora"})
        EXPECT_NE(std::find_if(lineas.begin(), lineas.end(), [n](const std::string& l) { return l.rfind(n, 0) == 0; }),
                  lineas.end())
            << n;
    EXPECT_EQ(estado().texto("idioma"), "es");
    for (int i = 0; i < 4; ++i) app->notify(eng::SystemEvent::suspend);
    const fs::path guardadoAparte = empiezaPor("datos.txt.sin-cargar-");
    const fs::path copiaAparte = empiezaPor("datos.txt.bak.sin-cargar-");
    ASSERT_FALSE(guardadoAparte.empty());
    ASSERT_FALSE(copiaAparte.empty());
    EXPECT_EQ(prueba::leerArchivo(guardadoAparte), suya);
    EXPECT_EQ(prueba::leerArchivo(copiaAparte), anterior);
    EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
    EXPECT_EQ(prueba::leerArchivo(copia()), textoGuardado(estado()));
}

TEST_F(Disco, AGameBegunFromDefaultsNeverReplacesAFileThatHoldsProgress) {
    const std::string suya = partida({{"ramasc", "1"}, {"piedrasq", "1"}, {"idioma", "en"}});
    // A save put in place while a new game runs (restored by the player, or written by another copy).
    ASSERT_TRUE(iniciar("en"));
    prueba::escribirArchivo(datos(), suya);
    eng::takeConsoleLines();
    app->notify(eng::SystemEvent::suspend);
    EXPECT_TRUE(consolaTiene("tiene valores que esta partida no cargo"));
    const fs::path aparte = empiezaPor("datos.txt.sin-cargar-");
    ASSERT_FALSE(aparte.empty());
    EXPECT_EQ(prueba::leerArchivo(aparte), suya);
    EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
    // Once the game has saved, its file is its own: the next saves replace it and keep it as the backup.
    estado().fijar("cuchillot", 1.0);
    app->notify(eng::SystemEvent::suspend);
    EXPECT_EQ(nombres(), (std::set<std::string>{"datos.txt", "datos.txt.bak", aparte.filename().string()}));

    // A new game the player asks for replaces the save, and the game it ends is the backup.
    deNuevo();
    prueba::escribirArchivo(datos(), suya);
    ASSERT_TRUE(iniciar("en"));
    reiniciarjuego();
    EXPECT_EQ(prueba::leerArchivo(copia()), suya);
    EXPECT_TRUE(estado().es("ramasc", 0));
    EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
    EXPECT_EQ(nombres(), (std::set<std::string>{"datos.txt", "datos.txt.bak"}));
}

TEST_F(Disco, ABackupThatCannotBeReadIsMovedAsideAndABackupIsWritten) {
    const std::string suya = partida({{"ramasc", "1"}, {"idioma", "en"}});
    for (const Ilegible& c : ilegibles()) {
        for (bool alEmpezar : {true, false}) {
            SCOPED_TRACE(std::string(c.nombre) + (alEmpezar ? ", there at the start" : ", made during the game"));
            deNuevo();
            prueba::escribirArchivo(datos(), suya);
            if (alEmpezar) c.preparar(copia());
            ASSERT_TRUE(iniciar("en"));
            if (!alEmpezar) c.preparar(copia());
            eng::takeConsoleLines();
            app->notify(eng::SystemEvent::suspend);
            EXPECT_FALSE(consolaTiene("No se pudo escribir"));
            const fs::path aparte = empiezaPor("datos.txt.bak.ilegible-");
            ASSERT_FALSE(aparte.empty());
            EXPECT_TRUE(c.intacto(aparte));
            EXPECT_EQ(prueba::leerArchivo(copia()), suya);
            EXPECT_TRUE(estado().es("ramasc", 1));
        }
    }
}

TEST_F(Disco, AMovedAsideNameNeverTakesOneThatIsThere) {
    // Every name of this second and the next, up to far past any count of one second's moves, is taken.
    std::set<std::string> tomados;
    for (std::time_t t : {std::time(nullptr), std::time(nullptr) + 1}) {
        std::tm tm{};
        gmtime_r(&t, &tm);
        char fecha[32];
        std::strftime(fecha, sizeof fecha, "%Y%m%d-%H%M%S", &tm);
        const std::string base = std::string("datos.txt.ilegible-") + fecha;
        for (int n = 1; n <= 150; ++n) tomados.insert(n == 1 ? base : base + "-" + std::to_string(n));
    }
    for (const std::string& n : tomados) prueba::escribirArchivo(dir / n, n);
    ::mkfifo(datos().c_str(), 0600);
    ASSERT_TRUE(iniciar("en"));
    app->notify(eng::SystemEvent::suspend);
    for (const std::string& n : tomados) EXPECT_EQ(prueba::leerArchivo(dir / n), n);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(datos())));
    int fifos = 0;
    for (const auto& f : fs::directory_iterator(dir)) fifos += fs::is_fifo(f.symlink_status());
    EXPECT_EQ(fifos, 1);
    EXPECT_EQ(nombres().size(), tomados.size() + 2);
}

TEST_F(Disco, ADataFolderThatCannotHoldASaveIsNamedAtStart) {
    fs::remove_all(dir);
    prueba::escribirArchivo(dir, "a file where the folder should be");
    eng::takeConsoleLines();
    ASSERT_TRUE(iniciar("en"));
    EXPECT_TRUE(consolaTiene("La carpeta de datos " + dir.string() + " no sirve (no es una carpeta)"));
    EXPECT_EQ(prueba::leerArchivo(dir), "a file where the folder should be");
}

// Every cut of a whole save and of a whole backup, beside each kind of other file: after a start and two saves,
// every value that either file held usable is on the disk, the save's where both held it.
TEST_F(Disco, NoCutOfEitherFileLosesAValueAfterAStartAndTwoSaves) {
    const auto& campos = camposGuardados();
    auto conTodos = [&](const char* escena, const char* idioma, const char* vm, const char* vs, int slot,
                        const char* bandera, const char* secuencia, std::initializer_list<const char*> encendidas) {
        EstadoJuego e;
        e.porDefecto();
        e.fijar("escena", escena);
        e.fijar("idioma", idioma);
        e.fijar("vmusica", vm);
        e.fijar("vsonido", vs);
        for (std::size_t k = 0; k < kNumCampos; ++k) {
            if (tipoDe(campos[k]) == TipoCampo::numero) e.fijar(campos[k], bandera);
            if (tipoDe(campos[k]) == TipoCampo::slot) e.fijar(campos[k], std::to_string(slot++));
        }
        e.fijar("secuencia", secuencia);
        for (const char* a : encendidas) e.fijar(a, "1");
        return textoGuardado(e);
    };
    const std::string guardadoEntero = conTodos("E110HUB", "en", "0.35", "0.45", 11, "1", "14", {"aencendido"});
    const std::string copiaEntera =
        conTodos("E101LLEGADA", "en", "0.25", "0.55", 41, "2", "23", {"bencendido", "cencendido"});
    const std::vector<std::string> piezasS = *explode(kSeparador, guardadoEntero);
    const std::vector<std::string> piezasB = *explode(kSeparador, copiaEntera);
    // Per value, the first byte after its separator; a file cut before it does not hold it.
    auto finales = [](const std::vector<std::string>& piezas) {
        std::vector<std::size_t> f;
        std::size_t en = 0;
        for (std::size_t k = 0; k < kNumCampos; ++k) f.push_back(en += piezas[k].size() + kSeparador.size());
        return f;
    };
    const std::vector<std::size_t> finS = finales(piezasS), finB = finales(piezasB);
    const std::vector<std::pair<std::size_t, std::size_t>> grupos = {{5, 25}, {126, 131}};
    auto tiene = [&](const std::vector<std::size_t>& fin, std::optional<std::size_t> largo, std::size_t k) {
        if (!largo) return false;
        for (auto [desde, hasta] : grupos)
            if (k >= desde && k < hasta) return *largo >= fin[hasta - 1];
        return *largo >= fin[k];
    };
    ASSERT_TRUE(iniciar("es"));
    std::size_t casos = 0;
    // A partner file: none, empty, whole, or cut at a length.
    using Largo = std::optional<std::size_t>;
    auto probar = [&](Largo largoS, Largo largoB) {
        ++casos;
        for (const fs::path& f : {datos(), copia()}) fs::remove(f);
        if (largoS) prueba::escribirArchivo(datos(), guardadoEntero.substr(0, *largoS));
        if (largoB) prueba::escribirArchivo(copia(), copiaEntera.substr(0, *largoB));
        EstadoJuego esperado;
        for (std::size_t k = 0; k < kNumCampos; ++k) {
            if (tiene(finS, largoS, k)) esperado.fijar(campos[k], piezasS[k]);
            else if (tiene(finB, largoB, k)) esperado.fijar(campos[k], piezasB[k]);
            else if (k == 1) esperado.fijar(campos[k], "es");  // the device's language
            else esperado.fijar(campos[k], comoTexto(valorPorDefecto(campos[k])));
        }
        // An inventory that no file holds whole is the first one's that holds any of it, as far as it goes (the
        // torch puzzle starts afresh instead).
        const auto [desde, hasta] = grupos[0];
        if (!tiene(finS, largoS, desde) && !tiene(finB, largoB, desde)) {
            const bool enS = largoS && *largoS >= finS[desde];
            const bool enB = largoB && *largoB >= finB[desde];
            for (std::size_t k = desde; k < hasta; ++k) {
                if (enS && *largoS >= finS[k]) esperado.fijar(campos[k], piezasS[k]);
                else if (!enS && enB && *largoB >= finB[k]) esperado.fijar(campos[k], piezasB[k]);
            }
        }
        estado().vaciar();
        cargarestado();
        salvar();
        salvar();
        eng::takeConsoleLines();
        const std::string texto = textoGuardado(esperado);
        if (prueba::leerArchivo(datos()) != texto || prueba::leerArchivo(copia()) != texto) {
            ADD_FAILURE() << "save " << (largoS ? std::to_string(*largoS) : "none") << " of " << guardadoEntero.size()
                          << ", backup " << (largoB ? std::to_string(*largoB) : "none") << " of " << copiaEntera.size()
                          << "\nexpected " << texto << "\nsave     " << prueba::leerArchivo(datos()) << "\nbackup   "
                          << prueba::leerArchivo(copia());
            return false;
        }
        return true;
    };
    for (std::size_t cut = 0; cut <= guardadoEntero.size(); ++cut) {
        const std::size_t otroCorte = (cut * 7919) % copiaEntera.size();
        for (Largo b : {Largo(copiaEntera.size()), Largo(), Largo(0), Largo(otroCorte)})
            if (!probar(cut, b)) return;
    }
    for (std::size_t cut = 0; cut <= copiaEntera.size(); ++cut) {
        const std::size_t otroCorte = (cut * 7919) % guardadoEntero.size();
        for (Largo g : {Largo(guardadoEntero.size()), Largo(), Largo(0), Largo(otroCorte)})
            if (!probar(g, cut)) return;
    }
    std::printf("%zu cases\n", casos);
}

}  // namespace
}  // namespace selva

// The save file on a real folder that a crash, a power cut, a second copy of the game or a stranger has left in
// some state: what start-up takes, and what a save leaves on the disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/guardado.h"
#include "shell/partida.h"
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
        {"noise, whole backup", ambos(std::string("\x01\xfe\x00zz\x80", 6), anterior), todoDeLaCopia.c_str(), "1",
         "en", "1"},
        // The backup is read as the save is: a line end or more after its last value does not make it worse.
        {"empty file, backup with a line end after its last value", ambos("", anterior + "\n"),
         todoDeLaCopia.c_str(), "1", "en", "1"},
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
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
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

TEST_F(Disco, AFileThatCannotBeReadIsMovedAsideWholeAndTheGameSaves) {
    const std::string anterior = partida({{"ramasc", "1"}, {"idioma", "en"}});
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> preparar;
        std::function<bool(const fs::path&)> intacto;  // of what was moved aside
        bool copia;                                    // a whole backup stands beside it
    };
    std::vector<Caso> casos = {
        {"dangling link", [](const fs::path& d) { fs::create_symlink("elsewhere/datos.txt", d / "datos.txt"); },
         [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "elsewhere/datos.txt"; }, false},
        {"looping link", [](const fs::path& d) { fs::create_symlink(d / "datos.txt", d / "datos.txt"); },
         [](const fs::path& p) { return fs::is_symlink(p); }, true},
        {"a link to a folder",
         [](const fs::path& d) {
             fs::create_directories(d / "fuera");
             prueba::escribirArchivo(d / "fuera" / "suyo", "theirs");
             fs::create_symlink(d / "fuera", d / "datos.txt");
         },
         [](const fs::path& p) {
             return fs::is_symlink(p) && prueba::leerArchivo(p.parent_path() / "fuera" / "suyo") == "theirs";
         },
         true},
        {"a FIFO", [](const fs::path& d) { ::mkfifo((d / "datos.txt").c_str(), 0600); },
         [](const fs::path& p) { return fs::is_fifo(p); }, false},
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "datos.txt");
             prueba::escribirArchivo(d / "datos.txt" / "dentro", "kept");
         },
         [](const fs::path& p) { return prueba::leerArchivo(p / "dentro") == "kept"; }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.preparar(dir);
        if (c.copia) prueba::escribirArchivo(copia(), anterior);
        eng::takeConsoleLines();
        ASSERT_TRUE(iniciar("en"));
        const fs::path apartado = empiezaPor("datos.txt.ilegible-");
        ASSERT_FALSE(apartado.empty());
        EXPECT_TRUE(consolaTiene("se aparta entero como " + apartado.filename().string()));
        EXPECT_TRUE(c.intacto(apartado));
        EXPECT_EQ(estado().texto("ramasc"), c.copia ? "1" : "0");  // the backup's game, when there is one
        estado().fijar("cuchillot", 1.0);
        app->notify(eng::SystemEvent::suspend);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(datos())));
        EXPECT_EQ(prueba::leerArchivo(datos()), textoGuardado(estado()));
        EXPECT_TRUE(c.intacto(apartado));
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

TEST_F(Disco, TheTemporariesOfAnUnfinishedSaveAreRemovedAtStart) {
    for (const char* n : {"datos.txt.k3JxQ0", "datos.txt.bak.AAAAAA"}) prueba::escribirArchivo(dir / n, "cut");
    const std::set<std::string> ajenos = {"datos.txt.k3JxQ", "datos.txt.bak.AAAAAAA", "notas.txt.k3JxQ0",
                                          "datos.txt.ilegible-20260101-000000"};
    for (const std::string& n : ajenos) prueba::escribirArchivo(dir / n, n);
    fs::create_directory(dir / "datos.txt.ZZZZZZ");
    prueba::escribirArchivo(datos(), partida({{"ramasc", "1"}}));
    eng::takeConsoleLines();
    ASSERT_TRUE(iniciar("en"));
    EXPECT_TRUE(consolaTiene("Se borran 2 archivos temporales"));
    std::set<std::string> quedan = ajenos;
    quedan.insert({"datos.txt", "datos.txt.ZZZZZZ"});
    EXPECT_EQ(nombres(), quedan);
    for (const std::string& n : ajenos) EXPECT_EQ(prueba::leerArchivo(dir / n), n);
    EXPECT_TRUE(estado().es("ramasc", 1));
}

TEST_F(Disco, ADamagedSaveNeverPushesOutTheBackupsValues) {
    // The late-game values of the backup survive any number of saves after a start from a file that lacks them.
    const std::string anterior = partida({{"ramasc", "1"}, {"idioma", "en"}, {"piedrasq", "1"}, {"tablaq", "1"}});
    std::string vacios;
    for (std::size_t k = 0; k < kNumCampos; ++k) vacios += ", ";
    for (const std::string& danado : {anterior.substr(0, 900), vacios, std::string()}) {
        SCOPED_TRACE(danado.size());
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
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

}  // namespace
}  // namespace selva

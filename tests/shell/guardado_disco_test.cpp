// The save file on a real folder that a crash, a power cut, a second copy of the game or a stranger has left in
// some state: what start-up takes, and what a save leaves on the disk.
#include <gtest/gtest.h>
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
};

struct Arranque {
    const char* nombre;
    std::function<void(const fs::path& dir)> preparar;
    const char* consola;  // a line that must be printed ("" for none)
    const char* ramasc;   // what the record holds afterwards
    const char* idioma;
};

TEST_F(Disco, StartUpTakesTheBestSaveTheFolderHolds) {
    const std::string buena = partida({{"ramasc", "1"}, {"idioma", "en"}, {"escena", "E110HUB"}});
    const std::string anterior = partida({{"ramasc", "1"}, {"cuchillot", "1"}, {"idioma", "en"}});
    std::vector<Arranque> casos = {
        {"power cut: empty file, whole backup",
         [&](const fs::path& d) {
             prueba::escribirArchivo(d / "datos.txt", ""), prueba::escribirArchivo(d / "datos.txt.bak", anterior);
         },
         "se carga la copia datos.txt.bak", "1", "en"},
        {"file cut to a few values, whole backup",
         [&](const fs::path& d) {
             prueba::escribirArchivo(d / "datos.txt", buena.substr(0, 40)),
                 prueba::escribirArchivo(d / "datos.txt.bak", anterior);
         },
         "se carga la copia datos.txt.bak", "1", "en"},
        {"whole file and a backup: the file",
         [&](const fs::path& d) {
             prueba::escribirArchivo(d / "datos.txt", buena), prueba::escribirArchivo(d / "datos.txt.bak", anterior);
         },
         "Cargando Estado...", "1", "en"},
        {"empty file, cut backup: the empty file, in the device's language",
         [&](const fs::path& d) {
             prueba::escribirArchivo(d / "datos.txt", ""),
                 prueba::escribirArchivo(d / "datos.txt.bak", anterior.substr(0, 900));
         },
         "datos.txt: trae 0 de 392", "0", "es"},
        {"no file: a backup is not taken for a game the player deleted",
         [&](const fs::path& d) { prueba::escribirArchivo(d / "datos.txt.bak", anterior); }, "", "0", "es"},
        {"dangling link", [](const fs::path& d) { fs::create_symlink(d / "nowhere", d / "datos.txt"); },
         "datos.txt no se puede leer", "0", "es"},
        {"looping link", [](const fs::path& d) { fs::create_symlink(d / "datos.txt", d / "datos.txt"); },
         "datos.txt no se puede leer", "0", "es"},
        {"unreadable file, whole backup",
         [&](const fs::path& d) {
             fs::create_symlink(d / "nowhere", d / "datos.txt"), prueba::escribirArchivo(d / "datos.txt.bak", anterior);
         },
         "se carga la copia datos.txt.bak", "1", "en"},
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
    }
}

TEST_F(Disco, AFileThatCannotBeReadIsNeverWrittenOver) {
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> preparar;
        std::function<bool(const fs::path&)> intacto;
    };
    std::vector<Caso> casos = {
        {"dangling link", [](const fs::path& d) { fs::create_symlink("elsewhere/datos.txt", d / "datos.txt"); },
         [](const fs::path& d) { return fs::is_symlink(d / "datos.txt") && !fs::exists(d / "elsewhere"); }},
        {"looping link", [](const fs::path& d) { fs::create_symlink(d / "datos.txt", d / "datos.txt"); },
         [](const fs::path& d) { return fs::is_symlink(d / "datos.txt"); }},
        {"a FIFO", [](const fs::path& d) { ::mkfifo((d / "datos.txt").c_str(), 0600); },
         [](const fs::path& d) { return fs::is_fifo(d / "datos.txt"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        app.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.preparar(dir);
        ASSERT_TRUE(iniciar("es"));
        estado().fijar("ramasc", 1.0);
        eng::takeConsoleLines();
        app->notify(eng::SystemEvent::suspend);
        EXPECT_TRUE(consolaTiene("no se escribe encima"));
        app->notify(eng::SystemEvent::exit);
        EXPECT_TRUE(c.intacto(dir));
        EXPECT_FALSE(fs::exists(copia()));
        EXPECT_TRUE(estado().es("ramasc", 1));  // the game goes on in memory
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

/*
 * Drives the game without a window from a gtest fixture and reads back what it did. iniciar must
 * come first, because touches, scene changes and scripts go through the app it creates. Sounds are
 * then counted from a mark in the play log, and console text is sought among the lines not yet
 * taken.
 */
#include "tests/support/juego.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "shell/arranque.h"

namespace selva::prueba {

namespace fs = std::filesystem;

void JuegoSinVentana::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs of the same test out of each other's folder.
    dir = fs::temp_directory_path() / ("selva-" + std::string(info->test_suite_name()) + "-" +
                                       std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
}

void JuegoSinVentana::TearDown() {
    app.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

bool JuegoSinVentana::iniciar(const std::string& lang) {
    app = std::make_unique<eng::App>(ajustesApp());
    registrarComandos(app->script());
    eng::RunOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.lang = lang;
    return app->start(o, arrancar);
}

void JuegoSinVentana::fase(eng::Phase p, float x, float y) {
    app->injectTouch(p, x, y);
    app->stepFrame();
}

void JuegoSinVentana::tocar(float x, float y) {
    fase(eng::Phase::began, x, y);
    fase(eng::Phase::ended, x, y);
}

void JuegoSinVentana::tocar(float x, float y, int veces) {
    for (int i = 0; i < veces; ++i) tocar(x, y);
}

void JuegoSinVentana::ir(const char* id) {
    eng::scenes().gotoScene(id);
    eng::scenes().endEvent();  // as after any event of the game
    esperar(600);
    // A failed ASSERT_EQ returns from ir only; the calling test goes on.
    ASSERT_EQ(eng::scenes().currentId(), id);
}

bool JuegoSinVentana::guion(const std::string& texto) {
    if (app->script().runText(texto, *app) == 0) return true;
    ADD_FAILURE() << "the script failed:\n" << texto;
    return false;
}

std::size_t JuegoSinVentana::ahora() { return eng::audio().playLog().size(); }

bool JuegoSinVentana::consolaTiene(const std::string& s) {
    bool visto = false;
    // The lines are taken even without a match, so a second call cannot find them.
    for (const std::string& l : eng::takeConsoleLines())
        if (l.find(s) != std::string::npos) visto = true;
    return visto;
}

int JuegoSinVentana::vecesSonado(const std::string& archivo, std::size_t desde) {
    int n = 0;
    const auto& log = eng::audio().playLog();
    // With desde 3 and five entries, only entries 3 and 4 are compared; each match adds 1.
    for (std::size_t i = desde; i < log.size(); ++i) n += log[i].file == archivo;
    return n;
}

std::string leerArchivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void escribirArchivo(const fs::path& p, const std::string& bytes) {
    // An existing file is emptied first; a missing parent folder is not created.
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

}  // namespace selva::prueba

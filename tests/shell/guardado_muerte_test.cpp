// A game killed outright (SIGKILL, a crash, a phone ending the app) at any moment of saving: the next start finds
// the last whole save, or the one before it when the kill came before the new one was in place, never an older one
// or a mixture, and no temporary file is left in the folder.
//
// A child process saves in a loop and is killed at random moments, and at each fsync and rename of a save (just
// before and just after it). SELVA_MUERTES sets how many kills (by hand: SELVA_MUERTES=5000).
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/arranque.h"
#include "shell/partida.h"
#include "tests/support/edad.h"
#include "tests/support/juego.h"

namespace {

// In the child: how many fsync and rename points are left before it kills itself (-1: never).
std::atomic<int> g_puntos{-1};

void punto() {
    if (g_puntos.load() >= 0 && g_puntos.fetch_sub(1) == 0) ::raise(SIGKILL);
}

}  // namespace

// Stand in front of the C library's for this test program; they only count while a child arms them.
extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    punto();
    int r = real(fd);
    punto();
    return r;
}

extern "C" int rename(const char* de, const char* a) {
    using Real = int (*)(const char*, const char*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "rename"));
    punto();
    int r = real(de, a);
    punto();
    return r;
}

namespace selva {
namespace {

namespace fs = std::filesystem;

// What a child tells its parent: a start, with what it found, or a save that is done.
struct Aviso {
    char tipo;            // 'A' started, 'G' saved
    double ramasc = 0;    // the first flag of the file
    double piedrasq = 0;  // the last one
    int ajenos = 0;       // names in the folder besides the save and its backup, after the start
    int antes = 0;        // and before it
};

int temporalesEn(const fs::path& dir) {
    int n = 0;
    for (const auto& f : fs::directory_iterator(dir)) {
        const std::string s = f.path().filename().string();
        n += s != "datos.txt" && s != "datos.txt.bak";
    }
    return n;
}

// As if the next start came a while after the kill: what the dead save left is old enough to be taken for a
// leftover (a young one may be another copy's write going on, and is left alone).
void envejecerTemporales(const fs::path& dir) {
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind(".datos.txt", 0) == 0)
            prueba::envejecer(f.path(), std::chrono::hours(1));
}

// Starts as the game does, then saves again and again, each save one step further than the last.
[[noreturn]] void hijo(int salida, const fs::path& dir, int puntos) {
    auto avisar = [salida](const Aviso& a) {
        if (::write(salida, &a, sizeof a) != sizeof a) ::_exit(3);
    };
    const int antes = temporalesEn(dir);
    {
        eng::App app(ajustesApp());
        eng::RunOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.lang = "en";
        if (!app.start(o, [] {
                estado().vaciar();
                cargarestado();
            }))
            ::_exit(2);
        double n = estado().numero("ramasc");
        avisar({'A', n, estado().numero("piedrasq"), temporalesEn(dir), antes});
        if (std::isnan(n)) n = 0;
        g_puntos = puntos;
        for (int i = 0; i < 100000; ++i) {
            n += 1;
            estado().fijar("ramasc", n);
            estado().fijar("piedrasq", n);
            salvar();
            avisar({'G', n, n, 0, 0});
        }
    }
    ::_exit(0);
}

using Muerte = prueba::JuegoSinVentana;

TEST_F(Muerte, AKillAtAnyMomentOfASaveNeverLeavesAnOlderSaveOrATemporary) {
    const char* pedidas = std::getenv("SELVA_MUERTES");
    const int muertes = pedidas ? std::atoi(pedidas) : 520;
    // Each save of the loop makes two writes, each with two fsyncs and a rename: 12 points a save, before and after.
    constexpr int kPuntosPorGuardado = 12;
    std::mt19937 azar(17);
    double ultimoGuardado = 0;  // the last save the children saw done
    double ultimoCargado = 0;   // what the last start found
    int matados = 0;
    int dejados = 0;  // temporaries the kills left for a start to find
    for (int ronda = 0; ronda < muertes; ++ronda) {
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        envejecerTemporales(dir);
        const bool alAzar = ronda % 2 == 1;
        // Every point of the first two saves in turn, so that the rotation of the backup is cut too.
        const int puntos = alAzar ? -1 : (ronda / 2) % (2 * kPuntosPorGuardado);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(tubo[0]);
            hijo(tubo[1], dir, puntos);
        }
        ::close(tubo[1]);
        Aviso a{};
        bool empezado = false;
        auto leer = [&]() { return ::read(tubo[0], &a, sizeof a) == static_cast<ssize_t>(sizeof a); };
        if (leer() && a.tipo == 'A') {
            empezado = true;
            SCOPED_TRACE(ronda);
            EXPECT_EQ(a.ajenos, 0);
            dejados += a.antes;
            const double cargado = std::isnan(a.ramasc) ? 0 : a.ramasc;
            EXPECT_EQ(a.ramasc, a.piedrasq);         // never a mixture of two saves
            EXPECT_GE(cargado, ultimoGuardado);      // never older than the last save that was done
            EXPECT_LE(cargado, ultimoGuardado + 1);  // at most the one that was being made
            EXPECT_GE(cargado, ultimoCargado);       // never older than the one found before
            ultimoCargado = cargado;
            ultimoGuardado = cargado;
        }
        if (alAzar && empezado) {
            std::uniform_int_distribution<int> espera(0, 3000);
            ::usleep(static_cast<useconds_t>(espera(azar)));
            ::kill(pid, SIGKILL);
        }
        while (leer())
            if (a.tipo == 'G') ultimoGuardado = a.ramasc;
        ::close(tubo[0]);
        int st = 0;
        ASSERT_EQ(::waitpid(pid, &st, 0), pid);
        ASSERT_TRUE(empezado) << "round " << ronda << " status " << st;
        ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "round " << ronda << " status " << st;
        ++matados;
        if (HasFailure()) break;
    }
    EXPECT_GE(matados, muertes);
    EXPECT_GT(dejados, 0);  // the kills did cut writes short
    // The game's own start, as a player's next one.
    envejecerTemporales(dir);
    ASSERT_TRUE(iniciar("en"));
    EXPECT_EQ(temporalesEn(dir), 0);
    EXPECT_GE(estado().numero("ramasc"), ultimoGuardado);
    EXPECT_EQ(estado().numero("ramasc"), estado().numero("piedrasq"));
    std::printf("%d kills, %g saves done, %d temporaries left by them\n", matados, ultimoGuardado, dejados);
}

}  // namespace
}  // namespace selva

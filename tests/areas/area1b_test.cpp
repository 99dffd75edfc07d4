// Screens of area 1 from the hub on, running for real, headless: what the scripts under tests/scripts/area1b cannot
// see — sounds that must not play twice, a loop that must stop, a lid's path, particles that must end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Area1b : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }
    // A scene built again sets `escena` back to its name.
    void marcar() { estado().fijar("escena", std::string("marca")); }
    bool construidaDeNuevo() { return estado().texto("escena") != "marca"; }
};

constexpr float kTortuga[] = {76, 100}, kTigre[] = {246, 100}, kOso[] = {406, 99};

TEST_F(Area1b, TheChestLockSolvesOncePerVisit) {
    estado().fijar("telescopioc", 1);
    ir("E110PCOFRE");
    tocar(kTortuga[0], kTortuga[1], 7);
    tocar(kTigre[0], kTigre[1], 5);
    tocar(kOso[0], kOso[1]);
    const std::size_t desde = ahora();
    tocar(kOso[0], kOso[1]);
    EXPECT_EQ(estado().numero("cofrea"), 1);
    EXPECT_EQ(vecesSonado("Audio/SItem.wav", desde), 1);
    // Eight more taps bring the bear round to the same angle within the 800 ms: the plates turn and click, the
    // chest is not opened a second time.
    const std::size_t luego = ahora();
    tocar(kOso[0], kOso[1], 8);
    EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", luego), 8);
    EXPECT_EQ(vecesSonado("Audio/SItem.wav", luego), 0);
    esperar(400);
    ASSERT_EQ(eng::scenes().currentId(), "E111GRUTA");
    esperar(500);
    marcar();
    esperar(1500);
    EXPECT_FALSE(construidaDeNuevo());
}

TEST_F(Area1b, LeavingTheChestLockBeforeItsReturnKeepsThePlayerWhereTheyWent) {
    estado().fijar("telescopioc", 1);
    struct Caso {
        const char* como;
        float x, y;
        const char* destino;
    };
    for (Caso c : {Caso{"back button", 80, 229, "E111GRUTA"}, Caso{"menu button", 446, 291, "E000MENU"}}) {
        SCOPED_TRACE(c.como);
        estado().fijar("cofrea", 0);
        ir("E110PCOFRE");
        tocar(kTortuga[0], kTortuga[1], 7);
        tocar(kTigre[0], kTigre[1], 5);
        tocar(kOso[0], kOso[1], 2);
        ASSERT_EQ(estado().numero("cofrea"), 1);
        esperar(200);
        tocar(c.x, c.y);
        esperar(500);
        ASSERT_EQ(eng::scenes().currentId(), c.destino);
        marcar();
        esperar(1500);
        EXPECT_EQ(eng::scenes().currentId(), c.destino);
        EXPECT_FALSE(construidaDeNuevo());
    }
}

TEST_F(Area1b, TheRiverBanksWaterRunsOnlyWhileTheBankIsShown) {
    auto agua = [] { return eng::audio().isPlaying(15) && eng::audio().channel(15).file == "Audio/SonidoAgua.wav"; };
    struct Caso {
        const char* como;
        float x, y;
    };
    for (Caso c : {Caso{"back button", 80, 229}, Caso{"menu button", 446, 291}}) {
        SCOPED_TRACE(c.como);
        ir("E118BALSA");
        EXPECT_TRUE(agua());
        EXPECT_EQ(eng::audio().channel(15).loops, -1);
        tocar(c.x, c.y);
        esperar(600);
        EXPECT_FALSE(agua());
    }
    // Cut loose, the raft leads on: the water stops before the change.
    estado().fijar("balsas", 1);
    ir("E118BALSA");
    ASSERT_TRUE(agua());
    tocar(300, 150);
    EXPECT_FALSE(agua());
    EXPECT_EQ(vecesSonado("Audio/balsa.wav"), 1);
}

TEST_F(Area1b, TheOpenLidBobsWithinItsBoundsAndStopsWithTheGrotto) {
    estado().fijar("cofrea", 1);
    eng::scenes().gotoScene("E111GRUTA");
    eng::scenes().endEvent();
    app->stepFrame();
    auto tapa = escenaActual()->objeto("tapaAbierta");
    ASSERT_TRUE(tapa);
    float alto = tapa->y, bajo = tapa->y;
    for (int i = 0; i < 360; ++i) {
        app->stepFrame();
        alto = std::min(alto, tapa->y);
        bajo = std::max(bajo, tapa->y);
    }
    // It sinks first, then rises, and is back at 140 after a whole turn of the counter.
    EXPECT_NEAR(bajo, 158.9f, 0.2f);
    EXPECT_NEAR(alto, 120.7f, 0.2f);
    EXPECT_NEAR(tapa->y, 140, 0.5f);
    tocar(80, 229);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "E110HUB");
    const float y = tapa->y;
    esperar(1000);
    EXPECT_EQ(tapa->y, y);
}

TEST_F(Area1b, TheGrottoDustStopsForGoodAfterItsTimeAndStartsAgainOnTheNextEntry) {
    ir("E111GRUTA");
    esperar(10000);
    EXPECT_GT(eng::particles().liveParticles(), 0u);
    esperar(99999);
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
    ir("E111ICOFRE");
    ir("E111GRUTA");
    esperar(5000);
    EXPECT_GT(eng::particles().liveParticles(), 0u);
}

TEST_F(Area1b, ThePoolsWaterNeverStandsStill) {
    ir("E112AGUA");
    Escena* e = escenaActual();
    for (int i = 0; i < 120; ++i) {
        app->stepFrame();
        float suma = 0;
        for (const char* n : {"agua1", "agua2", "agua3"}) suma += e->objeto(n)->alpha;
        ASSERT_GT(suma, 0) << "frame " << i;
    }
}

TEST_F(Area1b, TheBlastFiresOnceAndEndsWithTheHub) {
    // The lighter in the inventory: slots are read back at a start.
    ASSERT_EQ(app->script().runText("set cartuchoc 1\nset polvorac 1\nset mechac 1\nset slot1 11\nrestart\n"
                                    "goto E110HUB\nselect 11\ntap 362 146\n",
                                    *app),
              0);
    EXPECT_EQ(estado().numero("rexplotada"), 1);
    auto explosion = eng::particles().emitter("EEXPLOSION");
    ASSERT_TRUE(explosion);
    EXPECT_TRUE(explosion->running());
    esperar(1500);
    EXPECT_GT(explosion->liveParticles(), 0u);
    EXPECT_FALSE(explosion->running());  // fired once: it does not loop
    tocar(80, 229);
    esperar(600);
    EXPECT_FALSE(eng::particles().emitter("EEXPLOSION"));
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
}

// The ways from these screens into other areas reach their screen, whether its area's unit is built yet or a
// stand-in takes its place: the hub's way to the mine, the raft once cut loose (the water stops first), and the
// temples' doorway, also while the broken wall still fades.
TEST_F(Area1b, TheWaysIntoOtherAreasReachTheirScreens) {
    struct Caso {
        const char* guion;
        const char* destino;
    };
    const Caso casos[] = {
        {"goto E110HUB\ntap 50 150\n", "E201HUBMINA"},
        {"set slot1 1\nrestart\ngoto E118BALSA\nselect 1\ntap 187 215\nwait 2000\ntap 300 150\n", "E301CAVERNA"},
        {"set slot1 15\nrestart\ngoto E119ETEMPLOS\nselect 15\ntap 401 150\nwait 300\ntap 401 150\n", "E401TEMPLOS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.destino);
        if (!eng::hasScreen(c.destino)) eng::registerScreen(c.destino, [](eng::Screen&) {});
        ASSERT_EQ(app->script().runText(c.guion, *app), 0);
        esperar(600);
        EXPECT_EQ(eng::scenes().currentId(), c.destino);
        EXPECT_FALSE(eng::audio().isPlaying(15) && eng::audio().channel(15).file == "Audio/SonidoAgua.wav");
    }
}

}  // namespace
}  // namespace selva::kit

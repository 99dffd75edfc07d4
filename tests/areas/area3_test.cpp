// Screens of area 3 running for real, headless: what the scripts under tests/scripts/area3 cannot see — loops that
// must stop or must go on across a change, sounds that must not play, swings and blinks over time, particles that
// must run, stop or end with their screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Area3 : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }

    static bool suena(int canal, const std::string& archivo) {
        return eng::audio().isPlaying(canal) && eng::audio().channel(canal).file == archivo;
    }
    eng::DisplayObjectPtr objeto(const char* nombre) {
        Escena* e = escenaActual();
        return e ? e->objeto(nombre) : nullptr;
    }
    std::size_t particulas(const char* emisor) {
        auto e = eng::particles().emitter(emisor);
        return e ? e->liveParticles() : 0;
    }
    // The lowest and highest value a property takes over `ms`, frame by frame.
    std::pair<float, float> recorrido(const eng::DisplayObjectPtr& o, float eng::DisplayObject::*p, double ms) {
        float lo = (*o).*p, hi = lo;
        for (double t = 0; t < ms; t += 1000.0 / 30) {
            app->stepFrame();
            lo = std::min(lo, (*o).*p);
            hi = std::max(hi, (*o).*p);
        }
        return {lo, hi};
    }
};

// Every way by raft plays the raft sound as it leaves; the ways on foot and the back buttons do not. The cavern's
// drips stop before each of its ways.
TEST_F(Area3, TheRaftSoundPlaysOnlyOnTheWaysByRaft) {
    struct Caso {
        const char* desde;
        float x, y;
        const char* hacia;
        int balsa;
    };
    const Caso casos[] = {
        {"E301CAVERNA", 50, 100, "E302CHOSA", 1},    {"E301CAVERNA", 230, 100, "E304ETEMPLOS", 1},
        {"E301CAVERNA", 430, 100, "E309HUBAGUA", 1}, {"E301CAVERNA", 80, 229, "E118BALSA", 0},
        {"E309HUBAGUA", 100, 100, "E310GRUTA", 0},   {"E309HUBAGUA", 400, 150, "E313PANTANO", 1},
        {"E309HUBAGUA", 80, 229, "E301CAVERNA", 0},  {"E313PANTANO", 80, 80, "E314TIGRE", 1},
        {"E313PANTANO", 240, 120, "E313PIEDRA", 0},  {"E313PANTANO", 400, 80, "E316REMOLINO", 1},
        {"E313PANTANO", 80, 229, "E309HUBAGUA", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " to " + c.hacia);
        ir(c.desde);
        const bool gotas = std::string(c.desde) == "E301CAVERNA";
        if (gotas) {
            EXPECT_TRUE(suena(16, "Audio/gotas.wav"));
        }
        const std::size_t antes = ahora();
        tocar(c.x, c.y);
        if (gotas) {
            EXPECT_FALSE(suena(16, "Audio/gotas.wav"));
        }
        EXPECT_EQ(vecesSonado("Audio/balsa.wav", antes), c.balsa);
        esperar(600);
        EXPECT_EQ(eng::scenes().currentId(), c.hacia);
    }
}

// Each screen's ambient loop plays while it is shown and stops with every way out, the heads-up display's menu
// button included.
TEST_F(Area3, AmbientLoopsEndWithTheirScreen) {
    struct Caso {
        const char* escena;
        int canal;
        const char* archivo;
        float x, y;  // a way out
    };
    const Caso casos[] = {
        {"E301CAVERNA", 16, "Audio/gotas.wav", 446, 291},
        {"E304ETEMPLOS", 15, "Audio/SonidoAgua.wav", 80, 229},
        {"E304ETEMPLOS", 15, "Audio/SonidoAgua.wav", 446, 291},
        {"E309HUBAGUA", 15, "Audio/SonidoAgua.wav", 100, 100},
        {"E312FUENTE", 17, "Audio/SonidoEstanque.wav", 80, 229},
        {"E312FUENTE", 17, "Audio/SonidoEstanque.wav", 446, 291},
        {"E314TIGRE", 15, "Audio/SonidoAgua.wav", 200, 50},
        {"E315PTIGRE", 17, "Audio/SonidoEstanque.wav", 80, 229},
        {"E316REMOLINO", 17, "Audio/SonidoEstanque.wav", 80, 229},
        {"E319ITEMPLO", 21, "Audio/ColocarEspada.wav", 80, 229},
        {"E319ITEMPLO", 21, "Audio/ColocarEspada.wav", 446, 291},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escena) + " " + c.archivo);
        ir(c.escena);
        EXPECT_TRUE(suena(c.canal, c.archivo));
        EXPECT_EQ(eng::audio().channel(c.canal).loops, -1);
        tocar(c.x, c.y);
        esperar(600);
        EXPECT_NE(eng::scenes().currentId(), c.escena);
        EXPECT_FALSE(suena(c.canal, c.archivo));
    }
}

// The pond goes on under the painting without a break, and back at the pool too; the pool's back button, or leaving
// the painting any other way, silences it. Resumed on the painting, there is no pond.
TEST_F(Area3, ThePondPlaysOnUnderThePainting) {
    ir("E312FUENTE");
    ASSERT_TRUE(suena(17, "Audio/SonidoEstanque.wav"));
    const int id = eng::audio().channel(17).playbackId;
    tocar(60, 130);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "E312PINTURA");
    EXPECT_EQ(eng::audio().channel(17).playbackId, id);
    tocar(80, 229);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "E312FUENTE");
    EXPECT_EQ(eng::audio().channel(17).playbackId, id);
    EXPECT_TRUE(suena(17, "Audio/SonidoEstanque.wav"));
    tocar(60, 130);
    esperar(600);
    tocar(446, 291);
    esperar(600);
    EXPECT_FALSE(suena(17, "Audio/SonidoEstanque.wav"));
    ir("E312PINTURA");
    EXPECT_FALSE(suena(17, "Audio/SonidoEstanque.wav"));
}

// The forecourt's three looks: flooded (jet and splash running, water heard, water and raft high), drained (silent,
// nothing emitted, low), and the drain between them, which ends low and silent in the pump room.
TEST_F(Area3, TheForecourtFloodedDrainedAndDraining) {
    ir("E304ETEMPLOS");
    EXPECT_TRUE(suena(15, "Audio/SonidoAgua.wav"));
    EXPECT_FLOAT_EQ(objeto("agua")->y, 261.25f);
    EXPECT_FLOAT_EQ(objeto("balsa")->y, 340);
    esperar(1500);
    EXPECT_GT(particulas("ECHORRO"), 0u);
    EXPECT_GT(particulas("ESALPICADURA"), 0u);

    estado().fijar("tuberiadr", 1);
    estado().fijar("animarad", 1);
    ir("E304ETEMPLOS");
    EXPECT_FALSE(suena(15, "Audio/SonidoAgua.wav"));
    EXPECT_FLOAT_EQ(objeto("agua")->y, 348);
    EXPECT_FLOAT_EQ(objeto("balsa")->y, 368);
    esperar(3000);
    EXPECT_EQ(eng::particles().liveParticles(), 0u);

    estado().fijar("animarad", 0);
    eng::scenes().gotoScene("E304ETEMPLOS");
    eng::scenes().endEvent();
    EXPECT_FALSE(suena(15, "Audio/SonidoAgua.wav"));
    EXPECT_FALSE(hudVisible());
    auto agua = objeto("agua"), balsa = objeto("balsa");
    esperar(1900);
    EXPECT_GT(agua->y, 261.25f);
    EXPECT_LT(agua->y, 348);
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
    esperar(1900);
    EXPECT_FLOAT_EQ(agua->y, 348);
    EXPECT_FLOAT_EQ(balsa->y, 368);
    EXPECT_EQ(eng::scenes().currentId(), "E304ETEMPLOS");
    esperar(1100);
    EXPECT_EQ(eng::scenes().currentId(), "E508BOMBAD");
    EXPECT_TRUE(hudVisible());
}

// Rafts and hulls swing between their two angles for as long as their screen is shown, and what follows them swings
// along: the boat against the raft, the boat's close-up as one, the whirlpool's water in width.
TEST_F(Area3, RockingSwingsBetweenItsAngles) {
    using D = eng::DisplayObject;
    struct Caso {
        const char* escena;
        const char* objeto;
        float D::*prop;
        float desde, lo, hi;
    };
    const Caso casos[] = {
        {"E301CAVERNA", "balsa", &D::rotation, -1, -1, 2},  {"E302CHOSA", "balsa", &D::rotation, -1, -1, 2},
        {"E302CHOSA", "bote", &D::rotation, 0, -1.5f, 1},   {"E302BOTE", "fondo", &D::rotation, 1, -1, 1},
        {"E302BOTE", "tabla", &D::rotation, 0, -1, 1},      {"E302BOTE", "agua", &D::rotation, 0, -1, 1},
        {"E304ETEMPLOS", "balsa", &D::rotation, -1, -1, 2}, {"E309HUBAGUA", "balsa", &D::rotation, -1, -1, 2},
        {"E312FUENTE", "botella", &D::rotation, -1, -1, 2}, {"E313PANTANO", "balsa", &D::rotation, -1, -1, 2},
        {"E314TIGRE", "balsa", &D::rotation, -1, -1, 2},    {"E316REMOLINO", "balsa", &D::rotation, -1, -1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escena) + " " + c.objeto);
        eng::scenes().gotoScene(c.escena);
        eng::scenes().endEvent();
        auto o = objeto(c.objeto);
        ASSERT_TRUE(o);
        EXPECT_FLOAT_EQ((*o).*c.prop, c.desde);
        auto [lo, hi] = recorrido(o, c.prop, 9000);
        EXPECT_FLOAT_EQ(lo, c.lo);
        EXPECT_FLOAT_EQ(hi, c.hi);
    }
    // Each swing of the whirlpool's water is cut short by the raft's next one: it breathes between 0.9 and 1 of its
    // width without reaching 0.9.
    eng::scenes().gotoScene("E316REMOLINO");
    eng::scenes().endEvent();
    auto agua = objeto("agua");
    auto [lo, hi] = recorrido(agua, &D::xScale, 9000);
    EXPECT_GT(lo, 0.9f);
    EXPECT_LT(lo, 0.95f);
    EXPECT_FLOAT_EQ(hi, 1);
    EXPECT_FLOAT_EQ(agua->yScale, 1);
}

// The blades blink: 400 ms shown, 150 ms to go, 400 ms gone, 150 ms to come back; after the jam only the side blades
// are drawn, and they still blink.
TEST_F(Area3, TheBladesBlinkBeforeAndAfterTheJam) {
    ir("E319ITEMPLO");
    auto lados = objeto("lados"), centro = objeto("centro");
    // The blink started as the screen was built; find a moment the blades stand fully shown.
    for (int i = 0; i < 60 && lados->alpha != 1; ++i) app->stepFrame();
    ASSERT_EQ(lados->alpha, 1);
    auto [lo, hi] = recorrido(lados, &eng::DisplayObject::alpha, 2200);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(centro->alpha, lados->alpha);
    guion("set slot1 19\nrestart\ngoto E319ITEMPLO\nselect 19\ntap 240 150\n");
    EXPECT_EQ(estado().numero("piedragc"), 1);
    lados = objeto("lados");
    EXPECT_FALSE(objeto("centro")->visible);
    auto [lo2, hi2] = recorrido(lados, &eng::DisplayObject::alpha, 2200);
    EXPECT_EQ(lo2, 0);
    EXPECT_EQ(hi2, 1);
    EXPECT_FALSE(objeto("centro")->visible);
}

// The fireflies wander: born two a second, each turning its own way; caught, no more are born and the last of them
// are gone within their lifetime. Built after the catch, the grotto has none.
TEST_F(Area3, TheFirefliesWanderAndGoAfterTheCatch) {
    guion("set rocap 1\nset slot1 17\nrestart\ngoto E311IGRUTA\n");
    auto enjambre = escenaActual()->grupo().findByName("ELUCIERNAGAS");
    auto grupo = std::dynamic_pointer_cast<eng::Group>(enjambre);
    ASSERT_TRUE(grupo);
    esperar(3000);
    const std::size_t vivas = grupo->children().size();
    EXPECT_GE(vivas, 4u);
    EXPECT_LE(vivas, 8u);
    auto una = grupo->children().front();
    const float x = una->x, y = una->y, r = una->rotation;
    esperar(300);
    EXPECT_TRUE(una->x != x || una->y != y);
    EXPECT_NE(una->rotation, r);
    for (const auto& l : grupo->children()) {
        EXPECT_GE(l->x, 0);
        EXPECT_LE(l->x, 480);
        EXPECT_LE(l->alpha, 1);
    }
    guion("select 17\ntap 250 100\n");
    EXPECT_EQ(estado().numero("luciernagasc"), 1);
    esperar(4100);
    EXPECT_TRUE(grupo->children().empty());
    ir("E310GRUTA");
    ir("E311IGRUTA");
    esperar(3000);
    grupo = std::dynamic_pointer_cast<eng::Group>(escenaActual()->grupo().findByName("ELUCIERNAGAS"));
    ASSERT_TRUE(grupo);
    EXPECT_TRUE(grupo->children().empty());
}

// Bubbles rise at the temple's front for as long as it is shown; at the altar they burst out once, 500 ms after the
// cut, for a second, and none come on a later visit.
TEST_F(Area3, BubblesRiseAtTheFrontAndBurstAtTheCut) {
    ir("E317TSUMERGIDO");
    esperar(3000);
    EXPECT_GT(particulas("EBURBUJAS"), 0u);
    tocar(80, 229);
    esperar(600);
    EXPECT_FALSE(eng::particles().emitter("EBURBUJAS"));

    guion("set slot1 68\nrestart\ngoto E320ALTAR\nwait 2000\n");
    EXPECT_EQ(particulas("EBURBUJAS"), 0u);
    guion("select 68\ntap 240 150\n");
    ASSERT_EQ(estado().numero("cofresa"), 1);
    // Three a second from 500 ms: the first is due at 833 ms.
    esperar(700);
    EXPECT_EQ(particulas("EBURBUJAS"), 0u);
    esperar(300);
    EXPECT_GT(particulas("EBURBUJAS"), 0u);
    esperar(3500);
    EXPECT_EQ(particulas("EBURBUJAS"), 0u);
    ir("E321ICOFRE");
    ir("E320ALTAR");
    esperar(2000);
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
}

// The splats of the cavern, the waves of the hut, the foam of the whirlpool and the falls of the swamp, the pool and
// the tiger run while their screen is shown, and end with it.
TEST_F(Area3, EffectsRunWithTheirScreenAndEndWithIt) {
    struct Caso {
        const char* escena;
        const char* emisor;
        double espera;
    };
    const Caso casos[] = {
        {"E301CAVERNA", "ESALPICONES", 1000}, {"E302CHOSA", "EOLAS", 2000},     {"E309HUBAGUA", "ESALPICADURA", 1000},
        {"E312FUENTE", "EGOTAS2", 1000},      {"E313PANTANO", "EGOTAS1", 1000}, {"E314TIGRE", "ESALPICADURA3", 1000},
        {"E316REMOLINO", "EREMOLINO", 1000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escena);
        ir(c.escena);
        esperar(c.espera);
        EXPECT_GT(particulas(c.emisor), 0u);
        tocar(80, 229);
        EXPECT_EQ(eng::particles().liveParticles(), 0u);
        esperar(600);
    }
}

// The boat's close-up: the nails spin out one after another, then the board and the nails fade from 1500 ms.
TEST_F(Area3, TheNailsSpinOutOneAfterAnother) {
    guion("set slot1 76\nrestart\ngoto E302BOTE\nselect 76\ntap 247 174\n");
    auto c1 = objeto("clavo1"), c4 = objeto("clavo4"), tabla = objeto("tabla");
    esperar(450);
    EXPECT_FLOAT_EQ(c1->rotation, 720);
    EXPECT_EQ(c4->rotation, 0);
    esperar(950);
    EXPECT_GT(c4->rotation, 0);
    EXPECT_LT(c4->rotation, 720);
    EXPECT_EQ(tabla->alpha, 1);
    esperar(300);
    EXPECT_FLOAT_EQ(c4->rotation, 720);
    EXPECT_LT(tabla->alpha, 1);
    esperar(1500);
    EXPECT_EQ(tabla->alpha, 0);
    EXPECT_EQ(c4->alpha, 0);
}

// Dry, or draining as the cut-away, the forecourt starts no water at all: no loop on channel 15, not even for a
// moment, and neither the jet's emitter nor the splash's.
TEST_F(Area3, TheForecourtDryOrDrainingStartsNoWater) {
    for (int animada : {1, 0}) {
        estado().fijar("tuberiadr", 1);
        estado().fijar("animarad", animada);
        const std::size_t desde = ahora();
        eng::scenes().gotoScene("E304ETEMPLOS");
        eng::scenes().endEvent();
        esperar(600);
        ASSERT_EQ(eng::scenes().currentId(), "E304ETEMPLOS");
        EXPECT_EQ(vecesSonado("Audio/SonidoAgua.wav", desde), 0) << "animarad " << animada;
        EXPECT_EQ(eng::particles().emitter("ECHORRO"), nullptr) << "animarad " << animada;
        EXPECT_EQ(eng::particles().emitter("ESALPICADURA"), nullptr) << "animarad " << animada;
        esperar(5000);  // the drain's way on to the pump room, when it plays
        ir("E301CAVERNA");
    }
}

// The chest lock entered once the chest is open: every tile upright, and a tap on any of them turns nothing and
// plays nothing.
TEST_F(Area3, TheChestLockEnteredOpenStandsSolvedAndTakesNoTouch) {
    estado().fijar("tilec", 1);
    estado().fijar("cofreca", 1);
    ir("E304CERROJO");
    const std::size_t desde = ahora();
    for (int k = 1; k <= 12; ++k) {
        auto t = escenaActual()->objeto("tesela" + std::to_string(k));
        EXPECT_EQ(t->rotation, 0) << "tile " << k;
        EXPECT_EQ(t->alpha, 1) << "tile " << k;
        tocar(t->x, t->y);
        EXPECT_EQ(t->rotation, 0) << "tile " << k;
    }
    EXPECT_EQ(ahora(), desde);
    EXPECT_EQ(estado().numero("cofreca"), 1);
}

// The tile door: a swap exchanges the two tiles' places at once and deselects; the selected tile grows while it is
// selected. Solved before the last breath has faded in, the warning never shows.
TEST_F(Area3, TheDoorsTilesSwapPlacesAndTheWarningComesOnlyAtTheEnd) {
    ir("E318PUZZLE");
    auto t3 = objeto("tesela3"), t1 = objeto("tesela1");
    EXPECT_FLOAT_EQ(t3->x, 149.5f);
    EXPECT_FLOAT_EQ(t1->x, 299.5f);
    EXPECT_FLOAT_EQ(t1->y, 233.75f);
    tocar(299.5f, 233.75f);
    EXPECT_FLOAT_EQ(t1->xScale, 1.1f);
    tocar(149.5f, 83.75f);
    EXPECT_FLOAT_EQ(t1->xScale, 1);
    EXPECT_FLOAT_EQ(t1->x, 149.5f);
    EXPECT_FLOAT_EQ(t1->y, 83.75f);
    EXPECT_FLOAT_EQ(t3->x, 299.5f);
    EXPECT_FLOAT_EQ(t3->y, 233.75f);
    // Up to the end of the last fade, 15500 ms after the build, the band stays away (ir() waited 600 ms).
    esperar(14700);
    EXPECT_FALSE(escenaActual()->bandaVisible("A"));
    esperar(400);
    EXPECT_TRUE(escenaActual()->bandaVisible("A"));
    EXPECT_EQ(objeto("aireB")->alpha, 1);
}

}  // namespace
}  // namespace selva::kit

// Screens of area 5 running for real, headless: what the scripts under tests/scripts/area5 cannot see — angles,
// heights and places as they move, sounds that must play twice or not again, a loop that must stop, and timed steps
// that must end with their screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Area5 : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }

    // Changes screen and returns the moment the new one was built, before its own animations have run.
    void entrar(const char* id) {
        eng::scenes().gotoScene(id);
        eng::scenes().endEvent();
        ASSERT_EQ(eng::scenes().currentId(), id);
    }
    // The cross-fade over: the screen takes touches.
    void listo() { esperar(450); }
    eng::DisplayObject& o(const char* nombre) {
        auto p = escenaActual()->objeto(nombre);
        EXPECT_TRUE(p) << nombre;
        return *p;
    }
};

TEST_F(Area5, TheRaftAndTheWoodenKeyRockBetweenTheirAngles) {
    struct Caso {
        const char* id;
        const char* objeto;
        float desde, hasta;
    };
    estado().fijar("tuberiair", 1);
    estado().fijar("aguaia", 1);
    for (Caso c : {Caso{"E501ENTRADA", "balsa", -1, 2}, Caso{"E511BOMBAI", "llave", -2, 2}}) {
        SCOPED_TRACE(c.id);
        entrar(c.id);
        // Still in the first pause of 100 ms.
        EXPECT_EQ(o(c.objeto).rotation, c.desde);
        // 2000 ms to the second angle, a 50 ms pause, 2000 ms back, again and again, never beyond.
        float menor = c.desde, mayor = c.desde;
        bool alto = false, bajoOtraVez = false;
        for (int i = 0; i < 200; ++i) {
            app->stepFrame();
            const float r = o(c.objeto).rotation;
            menor = std::min(menor, r);
            mayor = std::max(mayor, r);
            alto = alto || r == c.hasta;
            bajoOtraVez = bajoOtraVez || (alto && r == c.desde);
        }
        EXPECT_EQ(menor, c.desde);
        EXPECT_EQ(mayor, c.hasta);
        EXPECT_TRUE(alto);
        EXPECT_TRUE(bajoOtraVez);
    }
    EXPECT_EQ(o("llave").y, 268.62f);
}

TEST_F(Area5, TheRingLockTurnsBothPicturesOfARingAndTheLensesTurnNothing) {
    guion("set slot1 43\nrestart\n");
    entrar("E503CERROJO");
    listo();
    const char* planos[] = {"aro1v", "aro2v", "aro3v"};
    const char* lentes[] = {"aro1", "aro2", "aro3"};
    const float inicioPlano[] = {0, 180, 135}, inicioLente[] = {135, 180, 135};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(o(planos[i]).rotation, inicioPlano[i]);
        EXPECT_EQ(o(lentes[i]).rotation, inicioLente[i]);
        EXPECT_EQ(o(lentes[i]).alpha, 0);
    }
    // The small ring, touched at the centre: both of its pictures, and nothing else.
    tocar(233, 160.5f);
    EXPECT_EQ(o("aro1v").rotation, 45);
    EXPECT_EQ(o("aro1").rotation, 180);
    EXPECT_EQ(o("aro2v").rotation, 180);
    // The lenses applied over the small ring: the set fades in over 500 ms, no ring turns.
    guion("select 43\n");
    const std::size_t desde = ahora();
    tocar(233, 160.5f);
    EXPECT_EQ(vecesSonado("Audio/BotonPiedra.wav", desde), 0);
    EXPECT_EQ(o("aro1").rotation, 180);
    esperar(250);
    EXPECT_GT(o("aro1").alpha, 0);
    EXPECT_LT(o("aro1").alpha, 1);
    esperar(300);
    for (const char* n : lentes) EXPECT_EQ(o(n).alpha, 1);
    // Now the lens set takes the touches, with the same effect.
    tocar(233, 160.5f);
    EXPECT_EQ(o("aro1v").rotation, 90);
    EXPECT_EQ(o("aro1").rotation, 225);
}

TEST_F(Area5, BothDoorsSlideOnOneEntryWithTwoStoneSounds) {
    estado().fijar("gemaic", 1);
    estado().fijar("gemadc", 1);
    const std::size_t desde = ahora();
    entrar("E505PUERTAS");
    EXPECT_EQ(vecesSonado("Audio/MoverPiedra.wav", desde), 2);
    esperar(2100);
    EXPECT_EQ(o("puertaI").x, 197);
    EXPECT_EQ(o("puertaD").x, 275);
    EXPECT_EQ(o("puertaI").xScale, 0.9f);
    EXPECT_EQ(o("puertaD").yScale, 0.9f);
    // Next time the doors are simply gone and nothing slides.
    const std::size_t luego = ahora();
    entrar("E504PATIOA");
    entrar("E505PUERTAS");
    EXPECT_EQ(vecesSonado("Audio/MoverPiedra.wav", luego), 0);
    EXPECT_EQ(o("puertaI").alpha, 0);
    EXPECT_EQ(o("puertaD").alpha, 0);
}

TEST_F(Area5, TheSphinxMouthOpensSlowerWhenTheRightEyeIsSetLast) {
    struct Caso {
        const char* puesto;  // the eye already set
        int gema;            // the gem for the other eye
        float x;             // where that eye is touched
        double boca;
    };
    for (Caso c : {Caso{"gemaic", 45, 267, 1500}, Caso{"gemadc", 46, 203, 1000}}) {
        SCOPED_TRACE(c.gema);
        estado().fijar("gemaic", 0);
        estado().fijar("gemadc", 0);
        guion("set " + std::string(c.puesto) + " 1\nset slot1 " + std::to_string(c.gema) + "\nrestart\n");
        entrar("E506ESFINGE");
        listo();
        guion("select " + std::to_string(c.gema) + "\n");
        const std::size_t desde = ahora();
        tocar(c.x, 104);
        EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", desde), 1);
        esperar(c.boca - 200);
        EXPECT_LT(o("boca").y, 216);
        EXPECT_EQ(o("orbe").alpha, 0);
        esperar(300);
        EXPECT_EQ(o("boca").y, 216);
        EXPECT_GT(o("orbe").alpha, 0);
        esperar(600);
        EXPECT_EQ(o("orbe").xScale, 1.1f);
        EXPECT_EQ(o("orbe").alpha, 1);
        // The clank when the orb has grown.
        EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", desde), 2);
    }
    // Later entries: the mouth opens in 1000 ms, the orb shows from 1000 ms at 0.8 of its size.
    entrar("E505PUERTAS");
    entrar("E506ESFINGE");
    esperar(1000);
    EXPECT_EQ(o("boca").y, 216);
    esperar(1100);
    EXPECT_EQ(o("orbe").alpha, 1);
    EXPECT_EQ(o("orbe").xScale, 0.8f);
}

TEST_F(Area5, LeavingTheSphinxWhileItsMouthOpensLeavesNothingRunning) {
    guion("set gemaic 1\nset slot1 45\nrestart\n");
    entrar("E506ESFINGE");
    listo();
    guion("select 45\n");
    tocar(267, 104);
    tocar(80, 230);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "E505PUERTAS");
    const std::size_t desde = ahora();
    esperar(2000);
    EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", desde), 0);
    EXPECT_EQ(estado().numero("gemadc"), 1);
}

TEST_F(Area5, ThePumpRoomsWaterRisesToItsMarkAndStaysThere) {
    estado().fijar("tuberiadr", 1);
    entrar("E508BOMBAD");
    EXPECT_EQ(o("agua").y, 440);
    esperar(2000);
    EXPECT_GT(o("agua").y, 266.87f);
    esperar(2100);
    EXPECT_EQ(o("agua").y, 266.87f);
    estado().fijar("tuberiair", 1);
    entrar("E511BOMBAI");
    EXPECT_EQ(o("agua").xScale, -1);
    EXPECT_GT(o("llave").alpha, 0);
    esperar(3600);
    EXPECT_EQ(o("agua").y, 266.87f);
    EXPECT_EQ(o("llave").y, 250);
    entrar("E510IZQUIERDA");
    entrar("E511BOMBAI");
    EXPECT_EQ(o("agua").y, 266.87f);
    EXPECT_EQ(o("llave").y, 268.62f);
}

TEST_F(Area5, AStripSlidesANotchIn200MsAndNoStripAnswersMeanwhile) {
    entrar("E518COMBINACION");
    listo();
    for (const char* n : {"tira1", "tira2", "tira3"}) EXPECT_EQ(o(n).x, 430);
    tocar(230, 109);
    esperar(100);
    EXPECT_LT(o("tira1").x, 430);
    EXPECT_GT(o("tira1").x, 384);
    EXPECT_FALSE(escenaActual()->esVivo("zona2"));
    tocar(230, 175);
    esperar(150);
    EXPECT_EQ(o("tira1").x, 384);
    EXPECT_EQ(o("tira2").x, 430);
    EXPECT_TRUE(escenaActual()->esVivo("zona2"));
    // Nine taps on the bottom strip stop it at its eighth notch, x 62.
    for (int i = 0; i < 9; ++i) {
        tocar(230, 243);
        esperar(250);
    }
    EXPECT_EQ(o("tira3").x, 62);
}

TEST_F(Area5, TilesShrinkWhenPickedAndSwapPlacesAtOnce) {
    entrar("E524PUZZLE");
    listo();
    auto& saturno = o("ficha1");  // column 1, row 1
    auto& sol = o("ficha16");     // column 4, row 4
    tocar(155.25f, 40);
    EXPECT_EQ(saturno.xScale, 0.95f);
    tocar(365.25f, 250);
    EXPECT_EQ(saturno.xScale, 1);
    EXPECT_EQ(saturno.x, 365.25f);
    EXPECT_EQ(saturno.y, 250);
    EXPECT_EQ(sol.x, 155.25f);
    EXPECT_EQ(sol.y, 40);
    EXPECT_EQ(estado().numero("astrosr"), 0);
}

TEST_F(Area5, TakingAKeyRaisesTheOtherChainsAndAKeyOutRaisesThemOnEveryEntry) {
    const float reposo[] = {36, 45, 26.75f, 36.5f, 32};
    const float llaves[] = {193.87f, 203, 184.75f, 194.5f, 189.5f};
    const char* cadenas[] = {"cadena1", "cadena2", "cadena3", "cadena4", "cadena5"};
    const char* nombres[] = {"llave1", "llave2", "llave3", "llave4", "llave5"};
    entrar("E524INTERIORD");
    listo();
    EXPECT_EQ(o("cadena1").xScale, -1);
    EXPECT_EQ(o("llave4").xScale, -1);
    EXPECT_EQ(o("cadena2").xScale, 1);
    tocar(252.75f, 185);
    esperar(520);
    for (int i = 0; i < 5; ++i) {
        const float alza = i == 2 ? 0 : 150;
        EXPECT_EQ(o(cadenas[i]).y, reposo[i] - alza) << i;
        EXPECT_EQ(o(nombres[i]).y, llaves[i] - alza) << i;
    }
    EXPECT_EQ(o("llave3").alpha, 0);
    entrar("E523DERECHA");
    entrar("E524INTERIORD");
    EXPECT_EQ(o("cadena1").y, 36);
    esperar(520);
    EXPECT_EQ(o("cadena1").y, 36 - 150);
    EXPECT_EQ(o("cadena3").y, 26.75f);
    // A key hung back while the others still rise sends them down from where they stand.
    guion("select 31\n");
    entrar("E523DERECHA");
    entrar("E524INTERIORD");
    guion("select 31\n");
    esperar(360);
    const float mitad = o("cadena1").y;
    EXPECT_LT(mitad, 36);
    EXPECT_GT(mitad, 36 - 150);
    tocar(252.75f, 100);
    EXPECT_EQ(estado().numero("llavea3t"), 0);
    esperar(520);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o(cadenas[i]).y, reposo[i]) << i;
}

TEST_F(Area5, TheArrowsFlyWithoutEndAndTheirLoopEndsWithTheChamber) {
    auto flechas = [] { return eng::audio().isPlaying(22) && eng::audio().channel(22).file == "Audio/flechas.wav"; };
    struct Caso {
        const char* como;
        float x, y;
    };
    for (Caso c : {Caso{"back button", 80, 230}, Caso{"menu button", 446, 291}}) {
        SCOPED_TRACE(c.como);
        entrar("E526CAMARAD");
        EXPECT_TRUE(flechas());
        EXPECT_EQ(eng::audio().channel(22).loops, -1);
        EXPECT_EQ(o("flechasD").x, 0);
        EXPECT_EQ(o("flechasI").x, 500);
        esperar(300);
        EXPECT_NEAR(o("flechasD").x, 250, 20);
        EXPECT_NEAR(o("flechasI").x, 250, 20);
        // Flight after flight, always across the room.
        for (int i = 0; i < 60; ++i) {
            app->stepFrame();
            ASSERT_GE(o("flechasD").x, 0);
            ASSERT_LE(o("flechasD").x, 500);
            ASSERT_NEAR(o("flechasD").x + o("flechasI").x, 500, 0.01);
        }
        tocar(c.x, c.y);
        esperar(600);
        EXPECT_FALSE(flechas());
    }
}

TEST_F(Area5, TheMalletShakesTheChamberAndTopplesTheStatuetteOnce) {
    guion("set slot1 15\nrestart\n");
    entrar("E526CAMARAD");
    listo();
    guion("select 15\n");
    const std::size_t desde = ahora();
    tocar(150, 200);
    float lejos = 0;
    for (int i = 0; i < 9; ++i) {
        app->stepFrame();
        lejos = std::max(lejos, std::abs(o("fondo").x - 240));
    }
    EXPECT_GT(lejos, 0);
    EXPECT_LE(lejos, 2);
    esperar(800);
    EXPECT_EQ(o("estatua").rotation, 90);
    EXPECT_EQ(o("estatua").y, 290);
    EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", desde), 2);
    EXPECT_EQ(vecesSonado("Audio/Campana.wav", desde), 1);
    // Ten shakes every 75 ms: still by then.
    EXPECT_EQ(o("fondo").x, 240);
    // The room ignores the mallet from now on.
    guion("select 15\n");
    const std::size_t luego = ahora();
    tocar(150, 200);
    esperar(1200);
    EXPECT_EQ(vecesSonado("Audio/Campana.wav", luego), 0);
    EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", luego), 0);
}

TEST_F(Area5, LeavingTheChamberDuringTheFallEndsTheFall) {
    guion("set slot1 15\nrestart\n");
    entrar("E526CAMARAD");
    listo();
    guion("select 15\n");
    tocar(150, 200);
    tocar(80, 230);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "E525TEMPLOD");
    const std::size_t desde = ahora();
    esperar(1500);
    EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", desde), 0);
    // Toppled all the same: the next visit shows it lying.
    EXPECT_EQ(estado().numero("tvcaido"), 1);
    entrar("E526CAMARAD");
    EXPECT_EQ(o("estatua").rotation, 90);
}

TEST_F(Area5, LeavingAGridBeforeItsChangeKeepsThePlayerWhereTheyWent) {
    // The left grid one tap from its solve: row 4, column 4 wants three more quarter turns.
    entrar("E512TUBERIAI");
    listo();
    const float taps[][3] = {{103, 24, 3},  {172, 24, 2},  {241, 24, 1},  {379, 24, 1},  {103, 93, 3},  {172, 93, 1},
                             {241, 93, 3},  {310, 93, 3},  {379, 93, 1},  {103, 162, 3}, {172, 162, 3}, {241, 162, 1},
                             {310, 162, 1}, {379, 162, 3}, {241, 231, 1}, {310, 231, 3}};
    for (const auto& t : taps)
        for (int i = 0; i < static_cast<int>(t[2]); ++i) tocar(t[0], t[1]);
    ASSERT_EQ(estado().numero("tuberiair"), 1);
    tocar(446, 291);
    esperar(1000);
    EXPECT_EQ(eng::scenes().currentId(), "E000MENU");
    // The drain waits for the first visit to the path.
    EXPECT_EQ(estado().numero("animarai"), 0);
}

}  // namespace
}  // namespace selva::kit

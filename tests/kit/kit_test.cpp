// The scene kit inside the running game, headless: what a scene's bands, pick-ups, exits and timed steps do over
// time, and what is left of a scene once it has been left. Small stand-in scenes show one rule each; the scripts
// under tests/scripts/area1 play the real screens.
#include "areas/kit/kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "areas/kit/resuelta.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

// Two bands, a picture that fades in late, a pick-up, an exit under the back button, and a spot that starts a
// shake, a fade and a timed change all at once.
ESCENA(KITPRUEBA) {
    return {
        .sinVisitado = true,
        .bloques = {
            Imagen{
                .nombre = "tardia", .archivo = "Graficos/tardia.png", .w = 40, .h = 40, .x = 400, .y = 200, .alpha = 0},
            Recoger{.sobre = "tardia", .bandera = "kit_tardia", .fundido = 300},
            Banda{.nombre = "A", .clave = "t101a"},
            Banda{.nombre = "B", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "a", .zona = esquina(0, 0, 60, 60), .alTocar = {MostrarBanda{"A"}}},
            Zona{.nombre = "b", .zona = esquina(100, 0, 60, 60), .alTocar = {MostrarBanda{"B"}}},
            Zona{.nombre = "ocultar", .zona = esquina(200, 0, 60, 60), .alTocar = {OcultarBanda{"A"}}},
            Zona{.nombre = "aparecer", .zona = esquina(300, 0, 60, 60), .alTocar = {Fundir{"tardia", 1, 1000, 500}}},
            Zona{
                .nombre = "todo",
                .zona = esquina(200, 100, 60, 60),
                .alTocar = {Sacudida{.d = 25, .veces = 25}, Fundir{"tardia", 1, 2000}, Esperar{1500, {Ir{"KITOTRA"}}}}},
            // Beneath the back button: its change is the one taken.
            Zona{.nombre = "debajo", .zona = esquina(0, 190, 120, 80), .alTocar = {Ir{"KITOTRA"}}},
            Atras{.destino = "KITTERCERA"},
        }};
}

// A remark shown a second after its touch, two ways to cover or hide it, and a piece that is done with once its
// flag is 1.
ESCENA(KITDIFERIDA) {
    return {.sinVisitado = true,
            .bloques = {
                Imagen{.nombre = "pieza", .archivo = "Graficos/pieza.png", .w = 60, .h = 60, .x = 400, .y = 200},
                Zona{.nombre = "girar", .sobre = "pieza", .alTocar = {Fijar{"kit_girada"}}},
                Banda{.nombre = "A", .clave = "t101a"},
                Banda{.nombre = "B", .clave = "t102a"},
                Zona{.nombre = "luego", .zona = esquina(0, 0, 60, 60), .alTocar = {MostrarBanda{"A", 1000}}},
                Zona{.nombre = "b", .zona = esquina(100, 0, 60, 60), .alTocar = {MostrarBanda{"B"}}},
                Zona{.nombre = "ocultar", .zona = esquina(200, 0, 60, 60), .alTocar = {OcultarBanda{"A"}}},
                resuelta({.bandera = "kit_hecha",
                          .fin = {{.objeto = "pieza", .rotacion = 90, .alpha = 0.5f}},
                          .piezas = {"girar"}}),
            }};
}

// A spot that counts the touches it gets, under three pick-ups: two that keep the touch from it (one with its own
// picture, one on a picture declared before) and one that lets it through.
ESCENA(KITRECOGER) {
    return {
        .sinVisitado = true,
        .bloques = {
            Zona{.nombre = "debajo",
                 .zona = esquina(0, 0, 480, 320),
                 .alTocar = {Hacer{[](Escena&) { estado().fijar("kit_debajo", estado().numero("kit_debajo") + 1); }}}},
            Recoger{
                .imagen = {.nombre = "propia", .archivo = "Graficos/propia.png", .w = 40, .h = 40, .x = 100, .y = 100},
                .bandera = "kit_propia",
                .item = item::orbeVerde,
                .reclama = true},
            Imagen{.nombre = "dibujada", .archivo = "Graficos/dibujada.png", .w = 40, .h = 40, .x = 300, .y = 100},
            Recoger{.sobre = "dibujada", .bandera = "kit_dibujada", .fundido = 300, .reclama = true},
            Recoger{
                .imagen = {.nombre = "suelta", .archivo = "Graficos/suelta.png", .w = 40, .h = 40, .x = 200, .y = 100},
                .bandera = "kit_suelta",
                .item = item::orbeVerde},
        }};
}

ESCENA(KITOTRA) { return {.sinVisitado = true}; }
ESCENA(KITTERCERA) { return {.sinVisitado = true}; }

class Kit : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }
    float alpha(const char* nombre) { return escenaActual()->objeto(nombre)->alpha; }
};

TEST_F(Kit, AValueThatIsMissingOrNotANumberIsNeitherZeroNorOne) {
    ir("KITPRUEBA");
    const Escena& e = *escenaActual();
    struct Caso {
        const char* valor;  // nullptr: missing
        bool cero, uno;
    };
    for (Caso c : {Caso{"0", true, false}, Caso{"1", false, true}, Caso{"1.0", false, true}, Caso{"", false, false},
                   Caso{"si", false, false}, Caso{nullptr, false, false}}) {
        SCOPED_TRACE(c.valor ? c.valor : "missing");
        if (c.valor) estado().fijar("kit_valor", std::string(c.valor));
        else estado().quitar("kit_valor");
        EXPECT_EQ(es("kit_valor", 0)(e), c.cero);
        EXPECT_EQ(es("kit_valor", 1)(e), c.uno);
        EXPECT_EQ(no(es("kit_valor", 1))(e), !c.uno);
        EXPECT_EQ((es("kit_valor", 0) || es("kit_valor", 1))(e), c.cero || c.uno);
    }
    estado().quitar("kit_valor");
}

TEST_F(Kit, ABandDoesNotRestartWhileItShowsAndHidesTheOtherAtOnce) {
    ir("KITPRUEBA");
    tocar(30, 30);
    esperar(100);
    EXPECT_GT(alpha("A"), 0);
    // Touched again during its hold: the fade-out still comes 4500 ms after the first start.
    esperar(2000);
    tocar(30, 30);
    esperar(2950);
    EXPECT_EQ(alpha("A"), 0);
    EXPECT_EQ(alpha("A.texto"), 0);
    tocar(30, 30);
    esperar(300);
    EXPECT_NEAR(alpha("A"), 0.6f, 1e-4);
    EXPECT_NEAR(alpha("A.texto"), 1, 1e-4);
    // The second band: the first is gone at once, and its pending fade-out cannot bring it back.
    tocar(130, 30);
    EXPECT_EQ(alpha("A"), 0);
    esperar(100);
    EXPECT_GT(alpha("B"), 0);
    esperar(6000);
    EXPECT_EQ(alpha("A"), 0);
}

TEST_F(Kit, WhatIsHiddenAtOnceStaysHiddenThoughItsFadeWasRunningOrPending) {
    ir("KITPRUEBA");
    tocar(30, 30);
    esperar(70);
    ASSERT_GT(alpha("A"), 0);
    tocar(230, 30);  // hidden during its fade-in
    EXPECT_EQ(alpha("A"), 0);
    esperar(6000);
    EXPECT_EQ(alpha("A"), 0);
    EXPECT_EQ(alpha("A.texto"), 0);

    // An object taken during its fade-in, with its fade-in still running, goes and never comes back.
    estado().fijar("kit_tardia", 0);
    tocar(330, 30);
    esperar(800);
    ASSERT_GT(alpha("tardia"), 0);
    tocar(400, 200);
    EXPECT_EQ(estado().numero("kit_tardia"), 1);
    esperar(3000);
    EXPECT_EQ(alpha("tardia"), 0);
}

// A band shown after a delay: a second asking puts it off instead of adding another showing, and hiding it, or
// starting another band, before it is due cancels it.
TEST_F(Kit, ADelayedBandShowsOnceAndGivesWayToWhatCameMeanwhile) {
    ir("KITDIFERIDA");
    tocar(30, 30);
    esperar(500);
    tocar(30, 30);
    esperar(600);
    EXPECT_EQ(alpha("A"), 0) << "the first asking was put off";
    esperar(500);
    EXPECT_GT(alpha("A"), 0);
    esperar(6000);
    ASSERT_EQ(alpha("A"), 0);
    struct Caso {
        const char* que;
        float x;
    };
    for (Caso c : {Caso{"hidden", 230}, Caso{"covered by another band", 130}}) {
        SCOPED_TRACE(c.que);
        tocar(30, 30);
        esperar(300);
        tocar(c.x, 30);
        esperar(6000);
        EXPECT_EQ(alpha("A"), 0);
        EXPECT_EQ(alpha("A.texto"), 0);
    }
}

// A piece done with: entered with its flag 1 it stands in its end state and its touch does nothing; with the flag 0
// it is as built and answers.
TEST_F(Kit, ASolvedSceneEnteredAgainDrawsItsEndStateAndTakesNoTouch) {
    for (int hecha : {1, 0}) {
        SCOPED_TRACE(hecha);
        estado().fijar("kit_hecha", hecha);
        estado().fijar("kit_girada", 0);
        ir("KITDIFERIDA");
        auto pieza = escenaActual()->objeto("pieza");
        EXPECT_EQ(pieza->rotation, hecha ? 90 : 0);
        EXPECT_EQ(pieza->alpha, hecha ? 0.5f : 1);
        tocar(400, 200);
        EXPECT_EQ(estado().numero("kit_girada"), hecha ? 0 : 1);
        ir("KITOTRA");
    }
}

// A pick-up that claims keeps every touch from what lies beneath for as long as it can be hit, its fade-out after it
// was taken included, and a second touch during the fade takes nothing more; faded out, it lets the spot beneath have
// the touch. One that does not claim lets every touch through, the one that takes it too.
TEST_F(Kit, APickUpThatClaimsKeepsTheTouchUntilItHasFadedOut) {
    struct Caso {
        const char* objeto;
        const char* bandera;
        float x;
        bool reclama;
    };
    for (Caso c : {Caso{"propia", "kit_propia", 100, true}, Caso{"dibujada", "kit_dibujada", 300, true},
                   Caso{"suelta", "kit_suelta", 200, false}}) {
        SCOPED_TRACE(c.objeto);
        const int paso = c.reclama ? 0 : 1;  // what the spot beneath gets of each touch
        estado().fijar(c.bandera, 0);
        estado().fijar("kit_debajo", 0);
        ir("KITRECOGER");
        tocar(c.x, 100);
        EXPECT_EQ(estado().numero(c.bandera), 1);
        const std::size_t items = Inventario().size();
        EXPECT_EQ(estado().numero("kit_debajo"), paso) << "the touch that takes it";
        esperar(100);
        ASSERT_GT(alpha(c.objeto), 0);
        tocar(c.x, 100);
        EXPECT_EQ(estado().numero("kit_debajo"), 2 * paso) << "a touch during its fade";
        EXPECT_EQ(Inventario().size(), items) << "a touch during its fade takes nothing more";
        esperar(400);
        ASSERT_EQ(alpha(c.objeto), 0);
        tocar(c.x, 100);
        EXPECT_EQ(estado().numero("kit_debajo"), 2 * paso + 1) << "a touch once it has faded out";
        ir("KITOTRA");
    }
}

TEST_F(Kit, ATouchOnTheBackButtonOverALiveExitTakesTheWayBack) {
    ir("KITPRUEBA");
    tocar(59, 229);
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "KITTERCERA");
    // The exit beneath still works where the button does not cover it.
    ir("KITPRUEBA");
    tocar(110, 260);
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "KITOTRA");
}

TEST_F(Kit, LeavingDuringAShakeAFadeAndATimedChangeLeavesNothingOfTheSceneRunning) {
    ir("KITPRUEBA");
    std::weak_ptr<eng::DisplayObject> fondo = escenaActual()->objeto("fondo");
    std::weak_ptr<eng::DisplayObject> tardia = escenaActual()->objeto("tardia");
    tocar(230, 130);
    esperar(300);
    ASSERT_NE(fondo.lock()->x, 240.0f);  // shaking
    ir("KITTERCERA");
    esperar(3000);
    // The timed change of the scene left does not happen, and nothing of that scene is kept alive.
    EXPECT_EQ(eng::scenes().currentId(), "KITTERCERA");
    EXPECT_TRUE(fondo.expired());
    EXPECT_TRUE(tardia.expired());
    // Left alone, the same steps do change the screen.
    ir("KITPRUEBA");
    tocar(230, 130);
    esperar(1600);
    EXPECT_EQ(eng::scenes().currentId(), "KITOTRA");
}

TEST_F(Kit, EveryBlockIsFoundByItsName) {
    ir("KITPRUEBA");
    Escena* e = escenaActual();
    ASSERT_NE(e, nullptr);
    for (const char* n : {"fondo", "tardia", "A", "B", "a", "todo", "debajo", "atras"}) EXPECT_TRUE(e->tiene(n)) << n;
    EXPECT_EQ(e->imagen("atras")->file(), "Graficos/Batras.png");
    EXPECT_EQ(e->imagen("fondo")->file(), "Graficos/KITPRUEBA.jpg");
}

// The rise on the steps plays once: a later view makes no sound and notes no clue again.
TEST_F(Kit, TheStepsRisePlaysOnlyOnTheFirstViewAfterTheOrb) {
    estado().fijar("orbeverdec", 1);
    ir("E103GRADAS");
    EXPECT_EQ(vecesSonado("Audio/MoverPiedra.wav"), 1);
    EXPECT_EQ(estado().numero("animart"), 1);
    esperar(3100);
    EXPECT_EQ(estado().numero("pista08"), 1);
    const std::size_t desde = eng::audio().playLog().size();
    ir("E105SENDERO");
    ir("E103GRADAS");
    esperar(3500);
    EXPECT_EQ(vecesSonado("Audio/MoverPiedra.wav", desde), 0);
    EXPECT_EQ(vecesSonado("Audio/sdibujar.wav", desde), 0);
    EXPECT_NEAR(escenaActual()->objeto("losa")->y, 115.5f, 1e-3);
}

// Re-forming the gear train while the solved puzzle's return is pending plays no second item sound, and only one
// return comes.
TEST_F(Kit, TheGearPuzzleSolvesOncePerVisit) {
    estado().fijar("gearsc", 1);
    ir("E109PUZZLE");
    ASSERT_TRUE(
        guion("drag 383 277.5 122.87 137.75 300\n"
              "drag 343 277.5 252.62 97.25 300\n"
              "drag 303.87 277.5 292.62 127.5 300\n"
              "drag 253 277.5 326.5 73.37 300\n"
              "drag 203 277.5 205.25 139.37 300\n"));
    const std::size_t desde = eng::audio().playLog().size();
    ASSERT_TRUE(guion("drag 152 277.5 153.75 81.62 200\n"));
    EXPECT_EQ(estado().numero("pgresuelto"), 1);
    EXPECT_EQ(vecesSonado("Audio/SItem.wav", desde), 1);
    // The last gear lifted off and put back within the second: only its placing sound.
    const std::size_t luego = eng::audio().playLog().size();
    ASSERT_TRUE(guion("drag 153.75 81.62 153.75 81.62 200\n"));
    EXPECT_EQ(vecesSonado("Audio/SItem.wav", luego), 0);
    EXPECT_EQ(vecesSonado("Audio/ColocarMetal.wav", luego), 1);
    esperar(1500);
    EXPECT_EQ(eng::scenes().currentId(), "E109ICUEVA");
    // Straight on to the cave front: no second return follows.
    tocar(59, 229);
    esperar(1500);
    EXPECT_EQ(eng::scenes().currentId(), "E108CUEVA");
}

// The ways out of area 1 that lead into other areas, the two cut-aways' returns included, reach their screen, whether
// its area's unit is built yet or a stand-in takes its place.
TEST_F(Kit, CutAwaysAndTheCavePassageReachTheirScreensInOtherAreas) {
    struct Caso {
        const char* escena;
        std::vector<std::pair<const char*, double>> valores;
        float x, y;  // a tap, or none when x < 0
        double
            espera;  // from the end of the change into the scene (600 ms after its build) until just before it leaves
        const char* destino;
    };
    const Caso casos[] = {
        {"E105SENDERO", {{"tsolr", 1}, {"animars", 0}}, -1, -1, 2300, "E405INTERIORI"},
        {"E108CUEVA", {{"bocaa", 1}, {"animarboca", 0}}, -1, -1, 1800, "E422CAMARA"},
        // While the wheel still rolls aside.
        {"E109ICUEVA", {{"pgresuelto", 1}, {"ruedaanimada", 0}}, 90, 60, 0, "E601ENTRADA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escena);
        if (!eng::hasScreen(c.destino)) eng::registerScreen(c.destino, [](eng::Screen&) {});
        for (const auto& [n, v] : c.valores) estado().fijar(n, v);
        ir(c.escena);
        if (c.x >= 0) {
            tocar(c.x, c.y);
        } else {
            esperar(c.espera);
            EXPECT_EQ(eng::scenes().currentId(), c.escena);
        }
        esperar(600);
        EXPECT_EQ(eng::scenes().currentId(), c.destino);
    }
}

}  // namespace
}  // namespace selva::kit

// Screens of area 2 running for real, headless: what the scripts under tests/scripts/area2 cannot see — where the
// beam leaves the dial, where the grate and its rope stand after a run of hauls, and sounds that must not play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Area2 : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }

    eng::DisplayObjectPtr objeto(const char* nombre) { return escenaActual()->objeto(nombre); }
};

// At every one of the 36 dial positions the outgoing beam starts on the dial, where the incoming beam arrives, and
// points away from it at 30 degrees plus the dial's angle.
TEST_F(Area2, TheOutgoingBeamLeavesTheDialAtEveryPosition) {
    estado().fijar("rayola", 1);
    estado().fijar("rayolb", 1);
    ir("E201HUBMINA");
    Escena* e = escenaActual();
    auto rayo = objeto("dial.reflejado");
    const eng::Point dial{262.37f, 136.25f};
    const float radio = 91 * 0.8f / 2;
    for (int paso = 0; paso < 36; ++paso) {
        const int angulo = e->anguloDial("dial");
        ASSERT_EQ(angulo, paso * 10 % 360);
        const eng::Point inicio = rayo->localToContent({0, 33.0f / 2});
        const eng::Point fin = rayo->localToContent({329, 33.0f / 2});
        EXPECT_LT(std::hypot(inicio.x - dial.x, inicio.y - dial.y), radio) << "dial at " << angulo;
        const double grados = std::atan2(fin.y - inicio.y, fin.x - inicio.x) * 180 / 3.14159265358979;
        EXPECT_NEAR(std::remainder(grados - (30 + angulo), 360.0), 0, 0.01) << "dial at " << angulo;
        tocar(262, 136);
    }
}

// While a haul runs the grate takes no touch: a second rope, another item or none change nothing. Once the grate is
// down again, the rope with the anchor set hauls it up for good, rope and rope end shown, the passage open.
TEST_F(Area2, TheGrateTakesNoTouchWhileAHaulRunsAndTheTiedHaulHolds) {
    guion("set slot1 2\nset slot2 26\nrestart\ngoto E210GRUTA\nselect 2\ntap 310 133\n");
    const std::size_t desde = ahora();
    guion("wait 300\nselect 26\ntap 160 230\nexpect anclac 1\nselect 2\ntap 310 133\n");
    EXPECT_EQ(estado().numero("rejal"), 0);
    EXPECT_EQ(ItemSeleccionado(), 2);
    guion("tap 310 133\n");
    ASSERT_EQ(eng::scenes().currentId(), "E210GRUTA");
    EXPECT_EQ(vecesSonado("Audio/SonidoCuerda.wav", desde), 0);
    EXPECT_EQ(vecesSonado("Audio/MoverMadera.wav", desde), 0);
    esperar(100);
    EXPECT_EQ(objeto("B")->alpha, 0) << "no refusal band";

    // The first haul is over at 2100 ms: the grate down, the rope gone, and the next rope holds.
    esperar(2100);
    EXPECT_FLOAT_EQ(objeto("reja")->y, 133.87f);
    EXPECT_EQ(objeto("cuerda")->alpha, 0);
    guion("select 2\ntap 310 133\n");
    EXPECT_EQ(estado().numero("rejal"), 1);
    esperar(4000);
    EXPECT_FLOAT_EQ(objeto("reja")->y, 70.12f);
    EXPECT_FLOAT_EQ(objeto("punta")->y, -16.75f);
    EXPECT_EQ(objeto("cuerda")->alpha, 1);
    EXPECT_EQ(objeto("punta")->alpha, 1);
    EXPECT_EQ(objeto("nudo")->alpha, 1);
    guion("tap 310 120\nexpect-scene E211IGRUTA\n");
}

// The gate's remark comes 150 ms after the rattle; the spear set within those 150 ms opens the gate, and the remark
// about a shut gate no longer shows.
TEST_F(Area2, TheGateRemarkDueAfterARattleGivesWayToTheSpear) {
    guion("set slot1 5\nrestart\ngoto E212PUENTE\nselect 5\n");
    tocar(50, 40);
    tocar(300, 200);
    ASSERT_EQ(estado().numero("lanzac"), 1);
    for (int i = 0; i < 30; ++i) {
        app->stepFrame();
        ASSERT_EQ(objeto("A")->alpha, 0) << "frame " << i;
    }
}

// Entered with the door open, the bamboo lock shows its slats in the pattern, and a tap on any of them moves nothing
// and plays nothing.
TEST_F(Area2, TheBambooLockEnteredOpenStandsSolvedAndTakesNoTouch) {
    estado().fijar("pista05", 1);
    estado().fijar("puertaca", 1);
    ir("E218BAMBOO");
    const float patron[] = {148.75f, 201.5f, 96, 43.25f};
    const float izquierda[] = {83.75f, 169, 254, 339.25f};
    const std::size_t desde = ahora();
    for (int i = 0; i < 4; ++i) {
        auto tabla = objeto(("tabla" + std::to_string(i + 1)).c_str());
        EXPECT_FLOAT_EQ(tabla->y, patron[i]);
        tocar(izquierda[i] + 36, 230);
    }
    esperar(1500);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(objeto(("tabla" + std::to_string(i + 1)).c_str())->y, patron[i]);
    EXPECT_EQ(ahora(), desde);
    EXPECT_EQ(eng::scenes().currentId(), "E218BAMBOO");
}

}  // namespace
}  // namespace selva::kit

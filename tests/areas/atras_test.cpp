// The back button of every screen of the six areas, built for real: whether a touch on it goes on to what lies
// beneath. In area 1 it does, but on four screens; from area 2 on the back button acts alone.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Atras : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }
};

// A screen of the areas: "E", its area 1 to 6, then the screen's number.
bool deUnArea(const std::string& id) {
    return id.size() > 3 && id[0] == 'E' && id[1] >= '1' && id[1] <= '6' &&
           std::isdigit(static_cast<unsigned char>(id[2])) && std::isdigit(static_cast<unsigned char>(id[3]));
}

TEST_F(Atras, AreaOneLetsTheTouchGoOnButFromFourScreensAndTheLaterAreasActAlone) {
    const std::set<std::string> reclamanEnArea1 = {"E102TRONCO", "E106CTRONCO", "E111ICOFRE", "E118BALSA"};
    int vistas = 0, area1 = 0;
    for (const std::string& id : eng::screenIds()) {
        if (!deUnArea(id)) continue;
        SCOPED_TRACE(id);
        ir(id.c_str());
        Escena* e = escenaActual();
        ASSERT_NE(e, nullptr);
        auto atras = e->objeto("atras");
        if (!atras) continue;
        ASSERT_TRUE(atras->hasTouchHandler());
        // The start of a touch: the button answers whether it keeps the touch, and does nothing yet.
        eng::TouchEvent t{.phase = eng::Phase::began, .x = 59, .y = 229};
        const bool reclama = atras->touchHandler()(t);
        const bool enArea1 = id[1] == '1';
        EXPECT_EQ(reclama, !enArea1 || reclamanEnArea1.contains(id));
        ++vistas;
        if (enArea1) ++area1;
    }
    EXPECT_EQ(area1, 21) << "every screen of area 1 but the arrival has a back button";
    EXPECT_GT(vistas, 100);
}

}  // namespace
}  // namespace selva::kit

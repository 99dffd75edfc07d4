// Screens of area 4 running for real, headless: what the scripts under tests/scripts/area4 cannot see — the sliding
// tiles solved by real moves from whatever deal comes up, the rings' and blades' angles, the lens, the flames and the
// fog, and the timed steps that must end with their screen.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/traducciones.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Area4 : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }

    void ir(const char* id) { guion(std::string("goto ") + id + "\n"); }
    float rotacion(const char* nombre) { return escenaActual()->objeto(nombre)->rotation; }
};

// ---------------------------------------------------------------- the sliding tiles

constexpr float kColumnas[] = {195, 253, 311};
constexpr float kFilas[] = {119, 177, 235};
using Tablero = std::array<int, 9>;
constexpr Tablero kMeta = {1, 2, 3, 4, 0, 5, 6, 7, 8};

// The board as the tiles stand on screen, 0 for the gap.
Tablero leerTablero() {
    Tablero t{};
    Escena* e = escenaActual();
    for (int n = 1; n <= 8; ++n) {
        auto o = e->objeto("ficha" + std::to_string(n));
        int c = 0, f = 0;
        while (c < 3 && kColumnas[c] != o->x) ++c;
        while (f < 3 && kFilas[f] != o->y) ++f;
        EXPECT_TRUE(c < 3 && f < 3) << "tile " << n << " between cells";
        if (c < 3 && f < 3) t[static_cast<std::size_t>(f * 3 + c)] = n;
    }
    return t;
}

// The cells to touch, one tile next to the gap at a time, from t to the goal; empty when the goal cannot be reached.
std::vector<int> resolver(const Tablero& t) {
    std::map<Tablero, std::pair<Tablero, int>> previo;
    std::queue<Tablero> cola;
    previo[t] = {t, -1};
    cola.push(t);
    while (!cola.empty()) {
        Tablero a = cola.front();
        cola.pop();
        if (a == kMeta) {
            std::vector<int> celdas;
            for (Tablero b = a; previo[b].second >= 0; b = previo[b].first)
                celdas.insert(celdas.begin(), previo[b].second);
            return celdas;
        }
        int hueco = 0;
        while (a[static_cast<std::size_t>(hueco)] != 0) ++hueco;
        for (int d : {-3, 3, -1, 1}) {
            const int c = hueco + d;
            if (c < 0 || c > 8 || ((d == 1 || d == -1) && c / 3 != hueco / 3)) continue;
            Tablero b = a;
            std::swap(b[static_cast<std::size_t>(hueco)], b[static_cast<std::size_t>(c)]);
            if (previo.emplace(b, std::pair{a, c}).second) cola.push(b);
        }
    }
    return {};
}

TEST_F(Area4, TheSlidingTilesAreSolvedByRealMovesFromAFreshDeal) {
    ir("E414PUZZLE");
    // The first deal already comes out.
    std::vector<int> celdas = resolver(leerTablero());
    ASSERT_FALSE(celdas.empty());
    Tablero t = leerTablero();
    EXPECT_EQ(t[0], 0);  // dealt with the gap top left

    // A tile in neither the gap's row nor its column stays; one two cells away moves with the one between them.
    std::size_t desde = ahora();
    tocar(kColumnas[1], kFilas[1]);
    EXPECT_EQ(leerTablero(), t);
    EXPECT_EQ(vecesSonado("Audio/BotonPiedra.wav", desde), 0);
    tocar(kColumnas[2], kFilas[0]);
    EXPECT_EQ(leerTablero(), (Tablero{t[1], t[2], 0, t[3], t[4], t[5], t[6], t[7], t[8]}));
    EXPECT_EQ(vecesSonado("Audio/BotonPiedra.wav", desde), 2);

    celdas = resolver(leerTablero());
    ASSERT_FALSE(celdas.empty());
    for (int c : celdas) {
        EXPECT_EQ(estado().numero("slider"), 0);
        tocar(kColumnas[c % 3], kFilas[c / 3]);
    }
    EXPECT_EQ(leerTablero(), kMeta);
    EXPECT_EQ(estado().numero("slider"), 1);
    // The ring stands in front of the board; the finished picture stays, and no tile moves any more.
    Escena* e = escenaActual();
    const auto& hijos = e->grupo().children();
    auto lugar = [&](const eng::DisplayObjectPtr& o) {
        return std::find(hijos.begin(), hijos.end(), o) - hijos.begin();
    };
    for (int n = 1; n <= 8; ++n) {
        auto ficha = e->objeto("ficha" + std::to_string(n));
        EXPECT_EQ(ficha->alpha, 1);
        EXPECT_GT(lugar(e->objeto("anillo")), lugar(ficha));
    }
    desde = ahora();
    tocar(kColumnas[1], kFilas[0]);
    EXPECT_EQ(leerTablero(), kMeta);
    EXPECT_EQ(vecesSonado("Audio/BotonPiedra.wav", desde), 0);
    // The skip button afterwards hides the finished tiles.
    tocar(446, 47);
    EXPECT_EQ(e->objeto("ficha1")->alpha, 0);
}

// Deal after deal, each has its tiles out of order in an even number of pairs, which on a board three wide is
// exactly the deals that come out; the skip button stays. The hint no longer sends the player away for a new deal.
TEST_F(Area4, EveryDealOfTheSlidingTilesComesOut) {
    int impares = 0;
    for (int vez = 0; vez < 60; ++vez) {
        ir(vez % 2 ? "E414PATIOA" : "E414PUZZLE");
        if (vez % 2) continue;
        Tablero t = leerTablero();
        EXPECT_EQ(t[0], 0);
        int inversiones = 0;
        for (std::size_t i = 1; i < t.size(); ++i)
            for (std::size_t j = i + 1; j < t.size(); ++j) inversiones += t[i] > t[j];
        impares += inversiones % 2;
        EXPECT_TRUE(escenaActual()->objeto("saltar")->isOnScreen());
    }
    EXPECT_EQ(impares, 0);
    for (const char* idioma : {"en", "es"}) {
        estado().fijar("idioma", idioma);
        const std::string pista = traducciones::texto("pista36");
        for (const char* promesa : {"come back", "won't", "vuelve", "no sale"})
            EXPECT_EQ(pista.find(promesa), std::string::npos) << idioma << ": " << pista;
    }
}

// ---------------------------------------------------------------- the sun rings

TEST_F(Area4, TheSunRingsTurnWithTheirGroovesAndStandAlignedAfterTheSolve) {
    estado().fijar("aromc", 1);
    estado().fijar("aroec", 1);
    ir("E405INTERIORI");
    struct Angulos {
        float anillos[3], ranuras[3];
    };
    auto angulos = [&] {
        return Angulos{{rotacion("anilloCentro"), rotacion("anilloMedio"), rotacion("anilloExterior")},
                       {rotacion("ranuraCentro"), rotacion("ranuraMedio"), rotacion("ranuraExterior")}};
    };
    auto esperado = [&](Angulos a, std::array<float, 3> anillos, std::array<float, 3> ranuras) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.anillos[i], anillos[static_cast<std::size_t>(i)]) << "ring " << i;
            EXPECT_EQ(a.ranuras[i], ranuras[static_cast<std::size_t>(i)]) << "groove " << i;
        }
    };
    esperado(angulos(), {210, 60, 330}, {210, 0, 0});
    tocar(238, 157);  // the centre ring
    esperado(angulos(), {240, 30, 0}, {240, 330, 30});
    tocar(238, 97);  // the middle ring
    esperado(angulos(), {240, 60, 30}, {240, 0, 60});
    tocar(238, 75);  // the outer ring
    esperado(angulos(), {240, 60, 60}, {240, 0, 90});
    // A touch in the outer groove's corner, outside every painted ring, turns nothing.
    tocar(237.62f + 88, 156.75f + 88);
    esperado(angulos(), {240, 60, 60}, {240, 0, 90});

    // From there: 4 centre, 2 middle, 4 outer solve it (counts add up in any order).
    for (int i = 0; i < 4; ++i) tocar(238, 157);
    for (int i = 0; i < 2; ++i) tocar(238, 97);
    for (int i = 0; i < 3; ++i) tocar(238, 75);
    EXPECT_EQ(estado().numero("tsolr"), 0);
    tocar(238, 75);
    EXPECT_EQ(estado().numero("tsolr"), 1);
    // Before the change a ring touch turns nothing.
    tocar(238, 157);
    esperado(angulos(), {0, 0, 0}, {0, 300, 30});
    esperar(1100);
    EXPECT_EQ(eng::scenes().currentId(), "E105SENDERO");
    esperar(3100);
    ASSERT_EQ(eng::scenes().currentId(), "E405INTERIORI");
    esperado(angulos(), {0, 0, 0}, {0, 0, 0});
    tocar(238, 157);
    esperado(angulos(), {0, 0, 0}, {0, 0, 0});
}

// ---------------------------------------------------------------- the totem

TEST_F(Area4, TheBladesSwingMirroredUntilTheColumnJamsThemOpen) {
    guion("set slot1 47\nrestart\ngoto E421TOTEM\n");
    float mayor = 0, menor = 0;
    for (int i = 0; i < 120; ++i) {
        app->stepFrame();
        const float a = rotacion("cuchilla1");
        ASSERT_FLOAT_EQ(rotacion("cuchilla2"), -a);
        mayor = std::max(mayor, a);
        menor = std::min(menor, a);
    }
    // One full swing every 120 frames, between about +37.19 and -39.19 degrees.
    EXPECT_NEAR(mayor, 37.19, 0.05);
    EXPECT_NEAR(menor, -39.19, 0.05);
    guion("select 47\ntap 150 100\n");
    const float quieta = rotacion("cuchilla1");
    esperar(500);
    EXPECT_LT(rotacion("cuchilla1"), std::max(quieta, -42.f) + 1e-3f);  // no longer swinging, on its way to -42
    esperar(600);
    EXPECT_FLOAT_EQ(rotacion("cuchilla1"), -42);
    EXPECT_FLOAT_EQ(rotacion("cuchilla2"), 42);
    esperar(1000);
    EXPECT_FLOAT_EQ(rotacion("cuchilla1"), -42);
    // Entered again: jammed at once, no swing.
    ir("E418ITEMPLO");
    ir("E421TOTEM");
    esperar(1000);
    EXPECT_FLOAT_EQ(rotacion("cuchilla1"), -42);
    EXPECT_FLOAT_EQ(rotacion("cuchilla2"), 42);
}

// ---------------------------------------------------------------- the lens

TEST_F(Area4, TheLensFollowsATouchThatTakesHoldOfItAndNoOther) {
    ir("E411PISTA");
    auto vista = escenaActual()->objeto("vista");
    ASSERT_TRUE(vista->hasMask());
    EXPECT_EQ(vista->maskX, 0);
    guion("drag 250 170 450 20 500\n");
    EXPECT_FLOAT_EQ(vista->maskX, 200);
    EXPECT_FLOAT_EQ(vista->maskY, -150);
    // Past the screen's edge and back, in one touch.
    guion("down 440 10\nmove 600 -50\nmove 700 -100\nmove 250 170\nup 250 170\n");
    EXPECT_NEAR(vista->maskX, 10, 1e-3);
    EXPECT_NEAR(vista->maskY, 10, 1e-3);
    // A touch that begins outside the lens does not move it, even when it passes over it.
    guion("drag 420 40 250 170 300\n");
    EXPECT_NEAR(vista->maskX, 10, 1e-3);
    EXPECT_NEAR(vista->maskY, 10, 1e-3);
}

// The pointer may leave the window during a drag and let go out there: the lens centre stays on the screen, at its
// edge, so that a part of the lens is always left to take hold of and drag back.
TEST_F(Area4, TheLensStaysOnTheScreenWhereverThePointerGoes) {
    ir("E411PISTA");
    auto vista = escenaActual()->objeto("vista");
    auto centro = [&] { return eng::Point{vista->x + vista->maskX, vista->y + vista->maskY}; };
    struct Caso {
        float x, y;    // where the pointer is let go
        float cx, cy;  // where the lens centre stops
        float tx, ty;  // a point of the lens still on screen
    };
    const Caso casos[] = {
        {900, -300, 480, 0, 470, 10},
        {-500, 160, 0, 160, 10, 160},
        {-2000, 2000, 0, 320, 85, 290},  // beside the heads-up display's buttons
        {240, 1000, 240, 320, 240, 310},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        guion("down 240 160\nmove " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nup " + std::to_string(c.x) +
              " " + std::to_string(c.y) + "\n");
        EXPECT_FLOAT_EQ(centro().x, c.cx);
        EXPECT_FLOAT_EQ(centro().y, c.cy);
        guion("drag " + std::to_string(c.tx) + " " + std::to_string(c.ty) + " " + std::to_string(240 + c.tx - c.cx) +
              " " + std::to_string(160 + c.ty - c.cy) + " 300\n");
        EXPECT_NEAR(centro().x, 240, 1e-3);
        EXPECT_NEAR(centro().y, 160, 1e-3);
    }
}

// ---------------------------------------------------------------- solved screens entered again

// The spot ring entered with the mouth open, and the gems entered with the panel open: their end state is drawn,
// and a touch on any piece moves nothing, plays nothing and leads nowhere.
TEST_F(Area4, TheSpotRingAndTheGemsEnteredSolvedTakeNoTouch) {
    struct Caso {
        const char* escena;
        const char* bandera;
        std::vector<const char*> piezas;
        float alpha;  // each piece's opacity in the end state
        float y;      // each piece's height (0: as built)
    };
    const Caso casos[] = {
        {"E422PISTA",
         "pazulr",
         {"mancha1", "mancha2", "mancha3", "mancha4", "mancha5", "mancha6", "mancha7", "mancha8", "mancha9", "numeros"},
         1,
         0},
        {"E427GEMAS", "gemasr", {"azul", "turquesa", "morado", "rosa"}, 1, 50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escena);
        estado().fijar("pista09", 1);
        estado().fijar(c.bandera, 1);
        ir(c.escena);
        Escena* e = escenaActual();
        const std::size_t desde = ahora();
        for (const char* n : c.piezas) {
            auto o = e->objeto(n);
            EXPECT_EQ(o->alpha, c.alpha) << n;
            if (c.y) {
                EXPECT_FLOAT_EQ(o->y, c.y) << n;
            }
            tocar(o->x, o->y);
        }
        tocar(245, 160);  // the centre of the ring
        esperar(2000);
        for (const char* n : c.piezas) {
            EXPECT_EQ(e->objeto(n)->alpha, c.alpha) << n;
            if (c.y) {
                EXPECT_FLOAT_EQ(e->objeto(n)->y, c.y) << n;
            }
        }
        EXPECT_EQ(ahora(), desde);
        EXPECT_EQ(eng::scenes().currentId(), c.escena);
    }
}

// ---------------------------------------------------------------- effects

TEST_F(Area4, ACandleFlamesOnlyWhileItIsLitAndTheFlamesEndWithTheRoom) {
    guion("set slot1 11\nrestart\ngoto E415IPATIOA\n");
    auto& p = eng::particles();
    for (int i = 1; i <= 9; ++i) ASSERT_TRUE(p.emitter("EVELA" + std::to_string(i))) << i;
    esperar(2000);
    EXPECT_EQ(p.liveParticles(), 0u);
    guion("select 11\ntap 236 48\n");
    esperar(2000);
    EXPECT_GT(p.emitter("EVELA2")->liveParticles(), 0u);
    EXPECT_EQ(p.emitter("EVELA1")->liveParticles(), 0u);
    tocar(236, 48);  // put out: the flames alive burn out
    esperar(3500);
    EXPECT_EQ(p.emitter("EVELA2")->liveParticles(), 0u);
    guion("select 11\ntap 236 48\n");
    esperar(1000);
    guion("tap 59 229\nwait 600\n");
    EXPECT_FALSE(p.emitter("EVELA2"));
    EXPECT_EQ(p.liveParticles(), 0u);
}

TEST_F(Area4, TheFogDriftsInOnEveryVisitAndEndsWithTheLookout) {
    ir("E411MIRADOR");
    esperar(1600);
    auto& p = eng::particles();
    const std::size_t bocanadas = p.liveParticles();
    // Some 17 puffs in the first second and a half, and they live on.
    EXPECT_GE(bocanadas, 12u);
    EXPECT_LE(bocanadas, 22u);
    esperar(20000);
    EXPECT_EQ(p.liveParticles(), bocanadas);
    ir("E410GRADAS");
    EXPECT_EQ(p.liveParticles(), 0u);
    ir("E411MIRADOR");
    esperar(1600);
    EXPECT_GT(p.liveParticles(), 0u);
}

// ---------------------------------------------------------------- timed steps left behind

// Each solve's timed change, or a slow animation, is cut short by leaving the screen: nothing of it follows the
// player, and the solve itself stands.
TEST_F(Area4, LeavingAScreenDuringItsTimedStepLeavesNothingRunning) {
    struct Caso {
        const char* guion;
        const char* fijado;
        const char* aDonde;
    };
    const Caso casos[] = {
        // The spot ring, left within the second before the cut-away.
        {"set slot1 35\nrestart\ngoto E422PISTA\nselect 35\ntap 245 160\nwait 600\n"
         "tap 228 50\ntap 350 205\ntap 133 160\ntap 308 67\ntap 221 260\ntap 160 86\ntap 300 245\ntap 155 232\n"
         "tap 354 127\ntap 59 229\n",
         "pazulr", "E422CAMARA"},
        // The gems, left while they settle at the top.
        {"set pista09 1\nrestart\ngoto E427GEMAS\ntap 138 50\ntap 198 105\ntap 322 207\nwait 550\n"
         "tap 138 105\ntap 198 163\ntap 322 50\nwait 550\ntap 138 163\ntap 198 207\nwait 550\ntap 59 229\n",
         "gemasr", "E426CAMARAI"},
        // The flower door's lock needs none: it changes at once. The rings' second is left to the rings' script.
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aDonde);
        guion(c.guion);
        EXPECT_EQ(estado().numero(c.fijado), 1);
        esperar(600);
        ASSERT_EQ(eng::scenes().currentId(), c.aDonde);
        // Away from there, the screen left behind asks for nothing.
        ir("E413HUB2");
        esperar(3000);
        EXPECT_EQ(eng::scenes().currentId(), "E413HUB2");
        EXPECT_EQ(eng::particles().liveParticles(), 0u);
    }
}

TEST_F(Area4, ATeethSwapEndsOnThePlacesAndATouchOnAMovingToothIsNotTaken) {
    ir("E422DIENTES");
    Escena* e = escenaActual();
    tocar(198, 195);
    tocar(276, 178);  // tooth 1 and tooth 4 swap over 200 ms
    app->stepFrame();
    const float x1 = e->objeto("arriba1")->x;
    ASSERT_GT(x1, 198);
    ASSERT_LT(x1, 276);
    tocar(x1 + 3, 212);  // the foot of tooth 1 while it moves, clear of every other tooth: not selected
    tocar(250, 181);     // tooth 3: selected, not swapped with tooth 1
    esperar(300);
    EXPECT_EQ(e->objeto("arriba1")->x, 276);
    EXPECT_EQ(e->objeto("arriba4")->x, 198);
    EXPECT_EQ(e->objeto("arriba3")->x, 250);
    EXPECT_FLOAT_EQ(e->objeto("arriba3")->xScale, 1.1f);
    EXPECT_FLOAT_EQ(e->objeto("arriba1")->xScale, 1);
}

}  // namespace
}  // namespace selva::kit

// Close-ups and puzzles of every area entered again after their task is done, by a build from the saved state as
// the menu's Continue or the journal makes it: a touch on any of their pieces solves nothing again, plays nothing,
// changes no saved value and leads nowhere.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "areas/kit/kit.h"
#include "engine/Engine.h"
#include "shell/EstadoJuego.h"
#include "shell/guardado.h"
#include "tests/support/juego.h"

namespace selva::kit {
namespace {

class Resueltas : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar());
    }
};

struct Caso {
    const char* escena;
    std::vector<const char*> hechas;  // the flags of the task done, and of what it needed
    std::set<std::string> otras{};    // pieces that keep answering by design (a remark, a way on)
};

// Every piece the scene named, but its background, its back button and its texts.
std::vector<std::string> piezas(const Escena& e) {
    std::vector<std::string> v;
    for (const auto& n : e.nombres()) {
        if (n == "fondo" || n == "atras" || n.ends_with(".texto") || n.ends_with(".toque") || e.tiene(n + ".texto"))
            continue;
        v.push_back(n);
    }
    return v;
}

TEST_F(Resueltas, ASolvedScreenEnteredAgainTakesNoTouchOnItsSolvedParts) {
    const Caso casos[] = {
        {"E104TORTUGA", {"orbeverdec"}},
        {"E109PUZZLE", {"gearsc", "pgresuelto"}},
        {"E110PCOFRE", {"telescopioc", "cofrea"}},
        {"E114PUZZLE", {"plavar"}},
        {"E202PUERTA", {"puertama"}, {"puerta", "candado", "entrada"}},
        {"E208CARRITO", {"carritom", "cartuchot"}},
        {"E209BELEFANTE", {"orbeazulc"}},
        {"E214PIEDRA", {"acidov", "pista07"}},
        {"E218BAMBOO", {"pista05", "puertaca"}},
        {"E304CERROJO", {"tilec", "cofreca"}},
        {"E315PTIGRE", {"orbenaranjac"}},
        {"E318PUZZLE", {"paguar"}},
        {"E403PSOL", {"solc"}},
        {"E404PLUNA", {"lunac"}},
        {"E405INTERIORI", {"aroec", "aromc", "tsolr", "animars", "frascot"}},
        {"E414PUZZLE", {"slider", "aromt"}},
        {"E422PISTA", {"pazulr", "bocaa"}},
        {"E427GEMAS", {"pista09", "gemasr"}},
        {"E503CERROJO", {"pgabierta"}},
        {"E509TUBERIAD", {"tuberiadr"}},
        {"E512TUBERIAI", {"tuberiair"}},
        {"E514LIBROD", {"ldabierto"}},
        {"E518COMBINACION", {"liabierto"}},
        {"E524PUZZLE", {"astrosr", "cerrojora", "lentesrt"}},
        {"E605PUERTA", {"flautac", "pfabierta", "pista14", "pista15"}},
        {"E609CERROJO", {"medallonrc"}},
        // Their doors, once open, are the ways on.
        {"E613ENTRADA", {"cabezac"}, {"puerta", "umbral", "cabeza", "entrada"}},
        {"E620MEDALLONES", {"medallonc", "medalloncc", "medallonmc"}, {"puerta", "roca", "zocaloRoca", "entrada"}},
        // Close-ups whose task is a pick-up, a placing or a clue.
        {"E107ESTELA", {"estelac", "orbeazult"}, {"cueva"}},
        {"E111ICOFRE", {"gearst", "llavedt"}},
        {"E113FONDO", {"emblemat"}},
        {"E116CARA", {"carat"}},
        {"E220ICANASTA", {"jarrat"}},
        {"E302BOTE", {"tablaq", "boteh"}},
        {"E302ICOFRE", {"encendedort", "llavept"}},
        {"E306ITEMPLOI", {"pista09"}},
        {"E312PINTURA", {"pista01"}},
        {"E313PIEDRA", {"cobrec", "cobref", "medallonct"}},
        {"E320ALTAR", {"cofresa", "raicest"}, {"reja", "paso", "abierto"}},
        {"E321ICOFRE", {"lunat", "totemat"}},
        {"E406INTERIORD", {"pista13", "relojt"}},
        {"E406INTERIORD", {"relojt"}},
        {"E409CODIGO", {"pmabierta", "acidov"}},
        {"E504ESTATUA", {"gemadt"}},
        {"E506ESFINGE", {"gemaic", "gemadc", "orbeverdet"}},
        {"E517LIBRODA", {"pista14", "pista15"}},
        {"E518LIBROIA", {"pista13"}},
        {"E522ICOFRE", {"lentesat"}},
        {"E607MORTERO", {"amarillop", "amarillot", "azulp", "azult", "rojop", "rojot"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escena);
        for (const char* f : c.hechas) estado().fijar(f, 1);
        ir(c.escena);
        Escena* e = escenaActual();
        ASSERT_NE(e, nullptr);
        const std::string antes = textoGuardado(estado());
        const std::size_t desde = ahora();
        for (const std::string& n : piezas(*e)) {
            if (c.otras.count(n)) continue;
            auto o = e->objeto(n);
            if (!o) continue;
            const eng::Bounds b = o->contentBounds();
            tocar((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
            esperar(600);
            if (eng::scenes().currentId() != c.escena) {
                ADD_FAILURE() << "a touch on " << n << " leads to " << eng::scenes().currentId();
                break;
            }
            EXPECT_EQ(ahora(), desde) << "after a touch on " << n << ": " << eng::audio().playLog().back().file;
            EXPECT_EQ(textoGuardado(estado()), antes) << "after a touch on " << n;
        }
        ir("E000MENU");
    }
}

}  // namespace
}  // namespace selva::kit

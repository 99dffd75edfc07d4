// Inside the sun temple: two gold rings are set into their grooves, then the three concentric rings are turned
// until all stand upright. The light beam then shoots out of the temple, and the game cuts away to the jungle path
// of area 1, where the beam reaches the first dial, before it comes back here by itself. An empty jar to take.

#include <cmath>
#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr float kCx = 237.62f, kCy = 156.75f;  // the centre of every ring
constexpr const char* kColocar = "Audio/ColocarMetal.wav";
// Half the sides of the three grooves' squares, which are also the radii of the painted rings.
constexpr float kCentro = 50, kMedio = 71.5f, kExterior = 92;

// The rings' angles live only while the temple is shown.
struct Anillos {
    int centro = 210, medio = 60, exterior = 330;
};

int girado(int angulo, int paso) { return ((angulo + paso) % 360 + 360) % 360; }

// Each ring turns with its groove, so the groove keeps its own offset from the ring.
void girar(Escena& e, Anillos& a, int centro, int medio, int exterior) {
    a.centro = girado(a.centro, centro);
    a.medio = girado(a.medio, medio);
    a.exterior = girado(a.exterior, exterior);
    auto mover = [&e](const char* anillo, const char* ranura, int paso) {
        e.objeto(anillo)->rotation = static_cast<float>(girado(static_cast<int>(e.objeto(anillo)->rotation), paso));
        e.objeto(ranura)->rotation = static_cast<float>(girado(static_cast<int>(e.objeto(ranura)->rotation), paso));
    };
    mover("anilloCentro", "ranuraCentro", centro);
    mover("anilloMedio", "ranuraMedio", medio);
    mover("anilloExterior", "ranuraExterior", exterior);
    e.sonar(kColocar);
    eng::log(std::to_string(a.centro) + " " + std::to_string(a.medio) + " " + std::to_string(a.exterior));
    if (a.centro != 0 || a.medio != 0 || a.exterior != 0) return;
    e.sonar(kSonidoItem);
    estado().fijar("tsolr", 1);
    e.ejecutar(Pasos{Fundir{"rayo", 1, 1000}, Esperar{1000, {Ir{"E105SENDERO"}}}});
}

void colocar(Escena& e, const char* anillo, const char* bandera) {
    e.sonar(kSonidoItem);
    e.sonar(kColocar);
    e.ejecutar(Fundir{anillo, 1, 200});
    estado().fijar(bandera, 1);
    removerItem();
}

// One handler on the outer groove, whose square holds every ring: the rings turn by the painted ring under the
// finger (topmost first); before both rings are set, the grooves whose ring is missing take their ring or refuse,
// once a touch, and a touch that sets a ring refuses nothing.
bool tocar(Escena& e, Anillos& a, const eng::TouchEvent& t) {
    const float dx = t.x - kCx, dy = t.y - kCy;
    const bool ambos = estado().es("aromc", 1) && estado().es("aroec", 1);
    if (ambos) {
        if (!estado().es("tsolr", 0)) return false;
        const float r = std::hypot(dx, dy);
        if (t.phase != eng::Phase::ended) return r <= kExterior;
        if (r <= kCentro)
            girar(e, a, 30, -30, 30);
        else if (r <= kMedio)
            girar(e, a, 0, 30, 30);
        else if (r <= kExterior)
            girar(e, a, 0, 0, 30);
        else
            return false;
        return true;
    }
    if (t.phase != eng::Phase::ended) return false;
    const bool faltaExterior = estado().es("aroec", 0) && std::fabs(dx) <= kExterior && std::fabs(dy) <= kExterior;
    const bool faltaMedio = estado().es("aromc", 0) && std::fabs(dx) <= kMedio && std::fabs(dy) <= kMedio;
    const int item = ItemSeleccionado();
    if (faltaExterior && item == item::aro2)
        colocar(e, "anilloExterior", "aroec");
    else if (faltaMedio && item == item::aro1)
        colocar(e, "anilloMedio", "aromc");
    else if (faltaExterior || faltaMedio)
        e.mostrarBanda("A");
    return false;
}

Imagen anillo(const char* nombre, const char* archivo, float lado, float angulo, Cond mostrar = {}) {
    return Imagen{.nombre = nombre, .archivo = archivo, .w = lado, .h = lado, .x = kCx, .y = kCy,
                  .rotacion = angulo, .mostrar = std::move(mostrar)};
}

}  // namespace

ESCENA(E405INTERIORI) {
    auto a = std::make_shared<Anillos>();
    const bool resuelto = estado().es("tsolr", 1);
    if (resuelto) *a = {0, 0, 0};
    return {
        .fondo = "Graficos/E405INTERIOR.jpg",
        .sonidos = {kSonidoItem, kColocar},
        .bloques = {
            anillo("ranuraMedio", "Graficos/e405pmedio.png", 2 * kMedio, 0),
            anillo("ranuraCentro", "Graficos/e405pcentro.png", 2 * kCentro, static_cast<float>(a->centro)),
            anillo("ranuraExterior", "Graficos/e405pexterior.png", 2 * kExterior, 0),
            anillo("anilloExterior", "Graficos/e405exterior.png", 2 * kExterior, static_cast<float>(a->exterior),
                   es("aroec", 1)),
            anillo("anilloMedio", "Graficos/e405medio.png", 2 * kMedio, static_cast<float>(a->medio), es("aromc", 1)),
            anillo("anilloCentro", "Graficos/e405centro.png", 2 * kCentro, static_cast<float>(a->centro)),
            Imagen{.nombre = "rayo", .archivo = "Graficos/e405rayo.png", .w = 48, .h = 167, .x = 237.75, .y = 51.75,
                   .mostrar = es("tsolr", 1)},
            Recoger{.imagen = {.nombre = "frasco", .archivo = "Graficos/e425frasco.png", .w = 38, .h = 60,
                               .x = 378.87, .y = 254.37},
                    .bandera = "frascot", .item = item::frasco, .mensaje = "B", .reclama = true},
            Banda{.nombre = "A", .clave = "t405a"},
            Banda{.nombre = "B", .clave = "t405b"},
            Codigo{[a](Escena& e) {
                e.alTocar("ranuraExterior", [&e, a](eng::TouchEvent& t) { return tocar(e, *a, t); });
            }},
            Atras{.destino = "E402TDERECHA"},
        }};
}

// The stone jaw: five upper teeth that are swapped in pairs. When each upper tooth hangs in the same order of height
// as the lower tooth beneath it, the jaw closes, opens again and gives up the orange orb.

#include <array>
#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

struct Diente {
    float arribaY;         // the upper tooth's own height, wherever it stands
    float abajoX, abajoY;  // the lower tooth, which never moves sideways
};

constexpr std::array<float, 5> kLugares = {198, 224, 250, 276, 302};
constexpr std::array<Diente, 5> kDientes = {{{194.75f, 198.37f, 239},
                                             {188.5f, 223.62f, 265.75f},
                                             {180.75f, 250.37f, 249.12f},
                                             {177.75f, 276.37f, 260.5f},
                                             {200, 302.37f, 242}}};
// Where each upper tooth stands in the solution.
constexpr std::array<float, 5> kSolucion = {276, 250, 302, 198, 224};
constexpr const char* kPiedra = "Audio/BotonPiedra.wav";
constexpr const char* kMetal = "Audio/ColocarMetal.wav";
constexpr const char* kMover = "Audio/MoverPiedra.wav";

struct Mandibula {
    int elegido = -1;
    std::array<bool, 5> moviendo{};
};

std::string arriba(std::size_t i) { return "arriba" + std::to_string(i + 1); }
std::string abajo(std::size_t i) { return "abajo" + std::to_string(i + 1); }

Pasos mordida(float yArriba, float yAbajo, double retraso) {
    Pasos p;
    for (std::size_t i = 0; i < kDientes.size(); ++i) {
        p.push_back(Mover{.objeto = arriba(i), .y = yArriba, .ms = 1000, .retraso = retraso});
        p.push_back(Mover{.objeto = abajo(i), .y = yAbajo, .ms = 1000, .retraso = retraso});
    }
    return p;
}

void resolver(Escena& e) {
    estado().fijar("dientesr", 1);
    e.sonar(kSonidoItem);
    e.sonar(kMover);
    e.ejecutar(mordida(194, 233, 0));
    e.ejecutar(mordida(173, 266, 1200));
    e.ejecutar(Pasos{Mover{.objeto = "orbe", .y = 233, .escala = 1.1f, .ms = 600, .retraso = 2300},
                     Fundir{"orbe", 1, 600, 2300}, Esperar{2900, {Sonido{kMetal}}}});
}

void probar(Escena& e) {
    std::string linea;
    bool bien = true;
    for (std::size_t i = 0; i < kDientes.size(); ++i) {
        const float x = e.objeto(arriba(i))->x;
        linea += std::to_string(static_cast<int>(x)) + " ";
        bien = bien && x == kSolucion[i];
    }
    eng::log(linea);
    if (bien) resolver(e);
}

void intercambiar(Escena& e, const std::shared_ptr<Mandibula>& m, std::size_t a, std::size_t b) {
    auto da = e.objeto(arriba(a)), db = e.objeto(arriba(b));
    const float xa = da->x, xb = db->x;
    m->moviendo[a] = m->moviendo[b] = true;
    eng::TweenOptions o;
    o.time = 200;
    e.pantalla().to(da, {{eng::Prop::x, xb}}, o);
    o.onComplete = [&e, m, a, b] {
        m->moviendo[a] = m->moviendo[b] = false;
        probar(e);
    };
    e.pantalla().to(db, {{eng::Prop::x, xa}}, o);
}

// Every touch on an upper tooth is claimed while the jaw is unsolved. A tooth still moving from a swap lets the
// touch go unanswered, so that every tooth comes to rest on one of the five places.
bool onTouchPiece(Escena& e, const std::shared_ptr<Mandibula>& m, std::size_t i, const eng::TouchEvent& t) {
    if (!estado().es("dientesr", 0)) return false;
    if (t.phase != eng::Phase::ended || m->moviendo[i]) return true;
    auto d = e.objeto(arriba(i));
    if (m->elegido < 0) {
        m->elegido = static_cast<int>(i);
        d->xScale = d->yScale = 1.1f;
        e.sonar(kMetal);
    } else if (m->elegido == static_cast<int>(i)) {
        m->elegido = -1;
        d->xScale = d->yScale = 1;
        e.sonar(kMetal);
    } else {
        const auto otro = static_cast<std::size_t>(m->elegido);
        e.sonar(kPiedra);
        auto sel = e.objeto(arriba(otro));
        sel->xScale = sel->yScale = 1;
        m->elegido = -1;
        intercambiar(e, m, otro, i);
    }
    return true;
}

}  // namespace

ESCENA(E422DIENTES) {
    auto m = std::make_shared<Mandibula>();
    const Cond abierta = es("dientesr", 1);
    Definicion d{.sonidos = {kSonidoItem, kPiedra, kMetal, kMover}};
    // Beneath the teeth.
    d.bloques.push_back(Recoger{.imagen = {.nombre = "orbe", .archivo = "Graficos/e315orbe.png", .w = 89, .h = 90,
                                           .x = 254, .y = 210, .escalaX = 0.8f, .escalaY = 0.8f, .mostrar = abierta,
                                           .poses = {{.cuando = abierta, .y = 233, .escala = 1.1f}}},
                                .bandera = "orbenaranjat", .item = item::orbeNaranja, .mensaje = "A", .fundido = 300,
                                .reclama = true});
    for (std::size_t i = 0; i < kDientes.size(); ++i)
        d.bloques.push_back(Imagen{.nombre = abajo(i), .archivo = "Graficos/e422dienteb.png", .w = 27, .h = 41,
                                   .x = kDientes[i].abajoX, .y = kDientes[i].abajoY,
                                   .poses = {{.cuando = abierta, .y = 266}}});
    for (std::size_t i = 0; i < kDientes.size(); ++i)
        d.bloques.push_back(Imagen{.nombre = arriba(i), .archivo = "Graficos/e422dientea.png", .w = 27, .h = 41,
                                   .x = kLugares[i], .y = kDientes[i].arribaY,
                                   .poses = {{.cuando = abierta, .y = 173}}});
    d.bloques.push_back(Codigo{[m](Escena& e) {
        for (std::size_t i = 0; i < kDientes.size(); ++i)
            e.alTocar(arriba(i), [&e, m, i](eng::TouchEvent& t) { return onTouchPiece(e, m, i, t); });
    }});
    d.bloques.push_back(Banda{.nombre = "A", .clave = "t422b"});
    d.bloques.push_back(Atras{.destino = "E422CAMARA"});
    return d;
}

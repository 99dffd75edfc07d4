// The gem puzzle of the inner chamber: four gems, each stepping down through four heights and back to the top at a
// touch. At the right heights, once clue 9 of the river temple has been noted, they settle at the top together and
// the chamber's panel slides away.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

struct Gema {
    const char* nombre;
    const char* archivo;
    float x, inicio, solucion;
};

constexpr std::array<Gema, 4> kGemas = {{{"azul", "Graficos/e427azul.png", 138, 50, 207},
                                         {"turquesa", "Graficos/e427turqueza.png", 198, 105, 50},
                                         {"morado", "Graficos/e427morado.png", 258.5f, 163, 163},
                                         {"rosa", "Graficos/e427rosa.png", 322, 207, 105}}};
constexpr std::array<float, 4> kEscalones = {50, 105, 163, 207};
constexpr const char* kPiedra = "Audio/BotonPiedra.wav";
constexpr const char* kMetal = "Audio/ColocarMetal.wav";

struct Gemas {
    bool resuelto = false;  // settling at the top: the gems answer no more
};

void probar(Escena& e, Gemas& g) {
    std::string linea;
    bool bien = estado().es("pista09", 1);
    for (const auto& gema : kGemas) {
        const float y = e.objeto(gema.nombre)->y;
        linea += std::to_string(static_cast<int>(y)) + " ";
        bien = bien && y == gema.solucion;
    }
    eng::log(linea);
    if (!bien || g.resuelto) return;
    g.resuelto = true;
    e.sonar(kSonidoItem);
    e.sonar(kPiedra);
    estado().fijar("gemasr", 1);
    Pasos subir;
    for (const auto& gema : kGemas) subir.push_back(Mover{.objeto = gema.nombre, .y = 50, .ms = 800});
    subir.push_back(Esperar{800, {Sonido{kMetal}, Ir{"E426CAMARAI"}}});
    e.ejecutar(subir);
}

// A gem steps only from a step; one still moving lets the touch go unanswered. Gem touches are never claimed.
bool escalon(Escena& e, const std::shared_ptr<Gemas>& g, const char* nombre, const eng::TouchEvent& t) {
    if (t.phase != eng::Phase::ended || g->resuelto) return false;
    auto o = e.objeto(nombre);
    const auto it = std::find(kEscalones.begin(), kEscalones.end(), o->y);
    if (it == kEscalones.end()) return false;
    const float siguiente = std::next(it) == kEscalones.end() ? kEscalones.front() : *std::next(it);
    e.sonar(kPiedra);
    eng::TweenOptions op;
    op.time = 500;
    op.onComplete = [&e, g] { probar(e, *g); };
    e.pantalla().to(o, {{eng::Prop::y, siguiente}}, op);
    return false;
}

}  // namespace

ESCENA(E427GEMAS) {
    auto g = std::make_shared<Gemas>();
    Definicion d{.sonidos = {kSonidoItem, kPiedra, kMetal}};
    for (const auto& gema : kGemas)
        d.bloques.push_back(Imagen{.nombre = gema.nombre, .archivo = gema.archivo, .w = 39, .h = 50, .x = gema.x,
                                   .y = gema.inicio});
    d.bloques.push_back(Codigo{[g](Escena& e) {
        for (const auto& gema : kGemas)
            e.alTocar(gema.nombre, [&e, g, n = gema.nombre](eng::TouchEvent& t) { return escalon(e, g, n, t); });
    }});
    d.bloques.push_back(Atras{.destino = "E426CAMARAI", .reclama = true});
    // Entered again once the panel is open: the gems at the top, where they settled, and still.
    Resuelta abierto{.bandera = "gemasr"};
    for (const auto& gema : kGemas) {
        abierto.fin.push_back({.objeto = gema.nombre, .y = 50});
        abierto.piezas.push_back(gema.nombre);
    }
    d.bloques.push_back(resuelta(std::move(abierto)));
    return d;
}

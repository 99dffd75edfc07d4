// The totem behind the bell temple: two great blades swing without pause before the silver statuette. The wooden
// column from the river temple, set across, jams them open; once it stands, the statuette can be taken.

#include <cmath>
#include <memory>
#include <numbers>

#include "areas/kit/kit.h"
#include "engine/Handle.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr float kAbiertas = 42;  // the jammed blades' angles, - for the first, + for the second

struct Oscilacion {
    int cuadro = 0;
    eng::Handle oscilar;
};

// Every frame the first blade turns by 2 cos(k pi / 60) degrees and the second by as much the other way: a full
// swing every 120 frames, 4 s at 30 frames a second.
void backAndForth(Escena& e, Oscilacion& v) {
    ++v.cuadro;
    const float a = static_cast<float>(2 * std::cos(v.cuadro * std::numbers::pi / 60));
    e.objeto("cuchilla1")->rotation += a;
    e.objeto("cuchilla2")->rotation -= a;
}

Imagen cuchilla(const char* nombre, float escalaX, float angulo) {
    // They turn about the middle of their top edge.
    return Imagen{.nombre = nombre, .archivo = "Graficos/e421cuchilla.png", .w = 177, .h = 297, .x = 240,
                  .y = -35.13f, .ref = eng::RefPoint::topCenter, .rotacion = angulo, .escalaX = escalaX};
}

}  // namespace

ESCENA(E421TOTEM) {
    auto v = std::make_shared<Oscilacion>();
    const bool trabadas = estado().es("troncotc", 1);
    const Hacer parar{[v](Escena&) { v->oscilar.cancel(); }};
    // Fully shown only 1500 ms after it was set: till then the statuette gives nothing.
    const Cond columnaPuesta{[](const Escena& e) { return e.objeto("columna")->alpha >= 1; }};
    return {
        .sonidos = {kSonidoItem, "Audio/AbrirCloset.wav"},
        .bloques = {
            Recoger{.imagen = {.nombre = "estatua", .archivo = "Graficos/e421estatua.png", .w = 26, .h = 65,
                               .x = 249.37, .y = 160},
                    .bandera = "totemrt", .item = item::estatuillaPlata, .reclama = true,
                    .cuando = es("troncotc", 1) && columnaPuesta},
            Imagen{.nombre = "columna", .archivo = "Graficos/e307columna.png", .w = 73, .h = 258, .x = 239.25,
                   .y = 221, .rotacion = 90, .mostrar = es("troncotc", 1)},
            cuchilla("cuchilla1", 1, trabadas ? -kAbiertas : 0),
            cuchilla("cuchilla2", -1, trabadas ? kAbiertas : 0),
            Banda{.nombre = "A", .clave = "t421a", .opacidad = 0.7f},
            // Over the statuette: the blades' answer comes first, then the touch goes on to it.
            Objetivo{.nombre = "cuchillas", .zona = centro(240, 140, 325, 300), .hecho = "troncotc",
                     .item = item::madero,
                     .exito = {Vivo{"cuchillas", false}, Sonido{kSonidoItem}, Sonido{"Audio/AbrirCloset.wav"},
                               Fundir{"columna", 1, 500, 1000}, parar,
                               Mover{.objeto = "cuchilla1", .rotacion = -kAbiertas, .ms = 1000},
                               Mover{.objeto = "cuchilla2", .rotacion = kAbiertas, .ms = 1000}},
                     .rechazo = {MostrarBanda{"A"}}},
            Codigo{[v, trabadas](Escena& e) {
                if (trabadas) {
                    e.vivo("cuchillas", false);
                    return;
                }
                v->oscilar = e.pantalla().onFrame([&e, v](double) { backAndForth(e, *v); });
            }},
            Atras{.destino = "E418ITEMPLO", .antes = {parar}},
        }};
}

// The lookout high above the valley. The glider set here carries the player down to the crossroads, at once and on
// every later touch; it is only ever seen in flight.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr const char* kColocar = "Audio/ColocarMetal.wav";
constexpr const char* kPlanear = "Audio/splanear.wav";
// The setting place and the glide share this rectangle: the setting place lies above and lets every touch through.
constexpr Caja kBorde = esquina(99, 0, 319, 200);

// The flight, timed from the touch, then down to the crossroads.
Pasos planear() {
    return {Vivo{"planeo", false}, Sonido{kPlanear}, Mostrar{"ala"},
            Mover{.objeto = "ala", .x = 320, .y = 100, .escala = 0.4f, .ms = 1500, .retraso = 200},
            Mover{.objeto = "ala", .rotacion = 10, .ms = 1000, .retraso = 200},
            Mover{.objeto = "ala", .rotacion = 0, .ms = 1000, .retraso = 1200},
            Mover{.objeto = "ala", .x = 307, .y = 110, .escala = 0.2f, .ms = 1000, .retraso = 1600},
            Fundir{"ala", 0.7f, 1000, 1600},
            Esperar{2600, {Ir{"E603HUB"}}}};
}

}  // namespace

ESCENA(E602MIRADOR) {
    Pasos exito = {Sonido{kSonidoItem}, Sonido{kColocar}, OcultarBanda{"A"}};
    for (auto& p : planear()) exito.push_back(p);
    return {
        .sonidos = {kSonidoItem, kColocar, kPlanear},
        .bloques = {
            Imagen{.nombre = "ala", .archivo = "Graficos/e602glider.png", .w = 298, .h = 36, .x = 240, .y = 160,
                   .escalaX = 1.1f, .escalaY = 1.1f, .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t602a"},
            Zona{.nombre = "planeo", .zona = kBorde, .vivo = es("gliderc", 1), .alTocar = planear()},
            // Set, the glider takes off at once; the glide beneath stays dead for this visit's one flight.
            Objetivo{.nombre = "colocar", .zona = kBorde, .hecho = "gliderc", .item = item::planeador, .exito = exito,
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E601ENTRADA"},
        }};
}

// The right pump room. Its panel hides the pipe grid; once the grid is solved (and the forecourt of area 3 has
// drained), the first entry here shows the water rising in the basin, and the panel is closed for good.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr const char* kDrenando = "Audio/sdrenando.wav";
constexpr float kAguaAlta = 266.87f;
}  // namespace

ESCENA(E508BOMBAD) {
    const Cond resuelta = es("tuberiadr", 1);
    return {
        .fondo = "Graficos/E508BOMBA.jpg",
        .sonidos = {kDrenando},
        .bloques = {
            // Below the visible area until the rise.
            Imagen{.nombre = "agua", .archivo = "Graficos/e508agua.png", .w = 568, .h = 169, .x = 240, .y = 440,
                   .poses = {{.cuando = resuelta && es("aguada", 1), .y = kAguaAlta}}},
            Imagen{.nombre = "panel", .archivo = "Graficos/e509noresuelto.jpg", .w = 67, .h = 46, .x = 227.25,
                   .y = 97.87, .mostrar = es("tuberiadr", 0)},
            Imagen{.nombre = "resuelto", .archivo = "Graficos/e509resuelto.jpg", .w = 67, .h = 46, .x = 227.25,
                   .y = 97.87, .mostrar = resuelta},
            Banda{.nombre = "A", .clave = "t508a", .color = kBlanco},
            Zona{.nombre = "tuberias", .zona = esquina(167, 49, 124, 91), .vivo = es("tuberiadr", 0),
                 .alTocar = {Ir{"E509TUBERIAD"}}},
            Atras{.destino = "E507DERECHA"},
            UnaVez{.cuando = resuelta, .bandera = "aguada",
                   .pasos = {Sonido{kDrenando}, MostrarBanda{"A"}, Mover{.objeto = "agua", .y = kAguaAlta, .ms = 4000}}},
        }};
}

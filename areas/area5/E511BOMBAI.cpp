// The left pump room, the right one's mirror image. Its panel hides the left pipe grid; once it is solved (and the
// right path has drained), the first entry here shows the water rising, and a wooden key floats up with it.

#include "areas/kit/espejo.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr const char* kDrenando = "Audio/sdrenando.wav";
constexpr float kAguaAlta = 266.87f;
}  // namespace

ESCENA(E511BOMBAI) {
    const Cond resuelta = es("tuberiair", 1);
    const Cond subida = resuelta && es("aguaia", 1);
    return {
        .sinFondo = true,
        .sonidos = {kSonidoItem, kDrenando},
        .bloques = {
            fondoReflejado("Graficos/E508BOMBA.jpg"),
            Imagen{.nombre = "agua", .archivo = "Graficos/e508agua.png", .w = 568, .h = 169, .x = 240, .y = 440,
                   .escalaX = -1, .poses = {{.cuando = subida, .y = kAguaAlta}}},
            // Floating on the water; transparent, and so out of reach, until the pipes are solved.
            Recoger{.imagen = {.nombre = "llave", .archivo = "Graficos/e511llave.png", .w = 86, .h = 34, .x = 239.87,
                               .y = 440, .rotacion = -2, .mostrar = resuelta,
                               .poses = {{.cuando = subida, .y = 268.62f}}},
                    .bandera = "llavemt", .item = item::llaveMadera, .mensaje = "A", .cuando = resuelta},
            Mecer{.objeto = "llave", .desde = -2, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
            Imagen{.nombre = "panel", .archivo = "Graficos/e509noresuelto.jpg", .w = 67, .h = 46, .x = 253,
                   .y = 97.87, .mostrar = es("tuberiair", 0)},
            Imagen{.nombre = "resuelto", .archivo = "Graficos/e509resuelto.jpg", .w = 67, .h = 46, .x = 253,
                   .y = 97.87, .mostrar = resuelta},
            Banda{.nombre = "A", .clave = "t511a", .color = kBlanco},
            Zona{.nombre = "tuberias", .zona = esquina(167, 49, 124, 91), .vivo = es("tuberiair", 0),
                 .alTocar = {Ir{"E512TUBERIAI"}}},
            Atras{.destino = "E510IZQUIERDA"},
            UnaVez{.cuando = resuelta, .bandera = "aguaia",
                   .pasos = {Sonido{kDrenando}, Mover{.objeto = "agua", .y = kAguaAlta, .ms = 3500},
                             Mover{.objeto = "llave", .y = 250, .ms = 3500}}},
        }};
}

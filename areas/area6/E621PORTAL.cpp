// The portal: two copies of the swirl turning against each other, the second one translucent, behind the bridge
// that leads into it. Water roars on channel 18 while the portal is shown.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr int kCanalAgua = 18;

// Four degrees a frame each way.
void girar(Escena& e) {
    auto a = e.objeto("remolino"), b = e.objeto("reflejo");
    e.pantalla().onFrame([a, b, angulo = 0](double) mutable {
        angulo = (angulo + 4) % 360;
        a->rotation = static_cast<float>((360 - angulo) % 360);
        b->rotation = static_cast<float>(angulo);
    });
}

}  // namespace

ESCENA(E621PORTAL) {
    return {
        .sinVisitado = true,
        .bloques = {
            Imagen{.nombre = "remolino", .archivo = "Graficos/e621portal.png", .w = 441, .h = 384, .x = 240, .y = 163},
            Imagen{.nombre = "reflejo", .archivo = "Graficos/e621portal.png", .w = 441, .h = 384, .x = 240, .y = 163,
                   .alpha = 0.6f},
            Imagen{.nombre = "puente", .archivo = "Graficos/e621puente.png", .w = 118, .h = 144, .x = 241.75f, .y = 280},
            Codigo{girar},
            Ambiente{"Audio/cascada.wav", kCanalAgua},
            Zona{.nombre = "portal", .zona = centro(230, 160, 290, 250),
                 .alTocar = {Parar{kCanalAgua}, Ir{"E622FUENTE"}}},
            Atras{.destino = "E620PUERTA", .antes = {Parar{kCanalAgua}}},
        }};
}

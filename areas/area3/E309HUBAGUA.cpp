// The water hub on the second branch of the river: a raft rocks by a small fall. The grotto lies to the left, the
// swamp downstream by raft, and the way back leads to the cavern. The water runs on channel 15.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr int kCanalAgua = 15;
}

ESCENA(E309HUBAGUA) {
    return {
        .sonidos = {"Audio/balsa.wav"},
        .bloques = {
            Imagen{.nombre = "balsa", .archivo = "Graficos/e309balsab.png", .w = 153, .h = 95, .x = 250, .y = 270,
                   .rotacion = -1, .escalaX = 1.1f, .escalaY = 1.1f},
            Mecer{.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
            Agua{{.x = 15, .y = 220, .rumbo = 0, .escala = 0.45f, .gotas = 5, .espuma = 2}},
            Ambiente{"Audio/SonidoAgua.wav", kCanalAgua},
            Zona{.nombre = "gruta", .zona = esquina(0, 0, 201, 258), .alTocar = {Parar{kCanalAgua}, Ir{"E310GRUTA"}}},
            Zona{.nombre = "pantano", .zona = esquina(310, 76, 170, 186),
                 .alTocar = {Sonido{"Audio/balsa.wav"}, Parar{kCanalAgua}, Ir{"E313PANTANO"}}},
            // Over the grotto's area: a touch on it goes back alone.
            Atras{.destino = "E301CAVERNA", .antes = {Parar{kCanalAgua}}},
        }};
}

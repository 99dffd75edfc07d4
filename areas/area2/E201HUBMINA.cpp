// The junction below the mine, where area 2 begins: the third beam dial, which passes the hub's beam on towards the
// great tree, the way to the tree and the way up to the mine door, whose picture goes once the door is open.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

// The outgoing beam is placed with its centre at (426.25, 129.25) and turns, its first 30 degrees included, about the
// middle of its left edge as placed, 164.5 to the left: there it leaves the dial, where the incoming beam arrives.
constexpr float kPivoteX = 261.75f, kPivoteY = 129.25f;

}  // namespace

ESCENA(E201HUBMINA) {
    return {
        .sonidos = {"Audio/ColocarMetal.wav"},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e201puerta.png", .w = 59, .h = 124, .x = 397.37, .y = 111,
                   .mostrar = no(es("puertama", 1))},
            // Mirrored top to bottom.
            Dial{.dial = {.nombre = "dial", .archivo = "Graficos/e105dial.png", .w = 91, .h = 91, .x = 262.37,
                          .y = 136.25, .escalaX = 0.8f, .escalaY = -0.8f},
                 .entrante = {.archivo = "Graficos/e201rayoa.png", .w = 286, .h = 199, .x = 402.62, .y = 227},
                 .reflejado = {.archivo = "Graficos/e201rayob.png", .w = 329, .h = 33, .x = kPivoteX, .y = kPivoteY},
                 .inicio = 30, .fijado = 160, .bandera = "rayolc",
                 .luz = es("rayola", 1) && es("rayolb", 1)},
            // No effects here: the ways out have none to clear.
            Zona{.nombre = "arbol", .zona = esquina(0, 0, 168, 245), .alTocar = {Ir{.destino = "E206ARBOL", .limpiar = false}}},
            Zona{.nombre = "mina", .zona = esquina(311, 0, 170, 231),
                 .alTocar = {Ir{.destino = "E202PUERTA", .limpiar = false}}},
            // Inside the way to the tree: it claims its touches.
            Atras{.destino = "E110HUB", .reclama = true},
        }};
}

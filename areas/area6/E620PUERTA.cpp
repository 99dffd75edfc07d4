// The outer door of the risen temple: its two stone leaves slide apart whenever the player arrives, and the doorway
// leads in at once, also while they are still closed. The stone medallion's mark shows once it is set inside.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E620PUERTA) {
    return {
        .sonidos = {"Audio/MoverPiedra.wav"},
        .bloques = {
            Imagen{.nombre = "marca", .archivo = "Graficos/e620p.png", .w = 29, .h = 30, .x = 233.37f, .y = 129.37f,
                   .mostrar = es("medallonc", 1)},
            Imagen{.nombre = "izquierda", .archivo = "Graficos/e620pizquierda.png", .w = 44, .h = 194, .x = 211.87f,
                   .y = 192.62f},
            Imagen{.nombre = "derecha", .archivo = "Graficos/e620pderecha.png", .w = 46, .h = 192, .x = 255.37f,
                   .y = 192.75f},
            // In front of the leaves.
            Imagen{.nombre = "marco", .archivo = "Graficos/e620cpuertas.png", .w = 171, .h = 215, .x = 231.75f,
                   .y = 193.75f},
            AlEntrar{{Mover{.objeto = "izquierda", .x = 174.87f, .ms = 1500, .retraso = 500},
                      Mover{.objeto = "derecha", .x = 292.37f, .ms = 1500, .retraso = 500},
                      Esperar{500, {Sonido{"Audio/MoverPiedra.wav", 1500}}}}},
            Zona{.nombre = "entrada", .zona = centro(230, 160, 290, 250), .alTocar = {Ir{"E620MEDALLONES"}}},
            Atras{.destino = "E615TEMPLOS"},
        }};
}

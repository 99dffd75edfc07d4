// The grotto mouth, blocked by a rock that the metal bar breaks. A paper note lies on the ground; the way on the right
// leads to the spring pool.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E310GRUTA) {
    return {
        .sonidos = {"Audio/PicarPiedra.wav", kSonidoPapel},
        .bloques = {
            Imagen{.nombre = "abierta", .archivo = "Graficos/e310gabierta.jpg", .w = 274, .h = 181, .x = 92.87,
                   .y = 149.87, .mostrar = es("rocap", 1)},
            Banda{.nombre = "A", .clave = "t310a"},
            // The rock is the mouth itself; the bar stays in the inventory.
            Objetivo{.nombre = "roca", .zona = esquina(0, 21, 214, 234), .hecho = "rocap", .item = item::barra,
                     .exito = {Sonido{"Audio/PicarPiedra.wav"}, Fundir{"abierta", 1, 500}, Vivo{"entrada"},
                               OcultarBanda{"A"}},
                     .uso = Uso::guarda,
                     .rechazo = {MostrarBanda{"A"}}},
            // The way in, over the rock, from the break on.
            Zona{.nombre = "entrada", .zona = esquina(0, 21, 214, 234), .vivo = es("rocap", 1),
                 .alTocar = {Ir{"E311IGRUTA"}}},
            Zona{.nombre = "fuente", .zona = esquina(262, 0, 219, 255), .alTocar = {Ir{"E312FUENTE"}}},
            Nota{.nombre = "papel", .zona = centro(266, 305, 90, 50), .pop = "POP04"},
            Atras{.destino = "E309HUBAGUA"},
        }};
}

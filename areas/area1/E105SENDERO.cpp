// The jungle path with the first beam dial. The beam reaches the dial once the sun temple's rings are solved; set to
// 60 degrees, it goes on to the hub. Solving the rings jumps here: the beams fade in with the heads-up display
// hidden, and the game goes back to the rings by itself.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E105SENDERO) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
        .bloques = {
            Imagen{.nombre = "tronco", .archivo = "Graficos/e105tronco.png", .w = 235, .h = 165, .x = 75, .y = 58.25,
                   .mostrar = no(es("troncoc", 1))},
            Imagen{.nombre = "soga", .archivo = "Graficos/e105soga.png", .w = 32, .h = 29, .x = 118.37, .y = 30.25,
                   .mostrar = no(es("sogat", 1))},
            Imagen{.nombre = "delante", .archivo = "Graficos/e105ctronco.png", .w = 29, .h = 84, .x = 152,
                   .y = 97.37},
            Imagen{.nombre = "abierto", .archivo = "Graficos/e105abierto.png", .w = 60, .h = 50, .x = 337.25,
                   .y = 16.25, .mostrar = es("rexplotada", 1)},
            Dial{.dial = {.nombre = "dial", .archivo = "Graficos/e105dial.png", .w = 91, .h = 91, .x = 232,
                          .y = 161.25},
                 .entrante = {.archivo = "Graficos/e105rayoa.png", .w = 163, .h = 200, .x = 167.25, .y = 68.12},
                 .reflejado = {.archivo = "Graficos/e105rayob.png", .w = 329, .h = 33, .x = 233.25, .y = 156.25},
                 .inicio = 240, .fijado = 60, .bandera = "rayola",
                 .luz = es("tsolr", 1) && es("animars", 1), .condicion = es("tsolr", 1), .rechazo = "A"},
            Banda{.nombre = "A", .clave = "t105a"},
            Motas{1},
            Zona{.nombre = "aHub", .zona = centro(310, 50, 240, 100), .alTocar = {Ir{"E110HUB"}}},
            Zona{.nombre = "aTronco", .zona = centro(70, 70, 170, 190), .alTocar = {Ir{"E106CTRONCO"}}},
            Atras{.destino = "E103GRADAS"},
            Corte{.resuelto = "tsolr", .animada = "animars",
                  .animacion = {Fundir{"dial.entrante", 1, 3000}, Fundir{"dial.reflejado", 1, 3000}},
                  .espera = 3000, .destino = "E405INTERIORI", .zonas = {"aHub", "aTronco"}},
        }};
}

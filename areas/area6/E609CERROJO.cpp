// The lock of the fire temple's door, close up: a round socket for the gold medallion. Set, it opens the door; the
// player goes back by the back button.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E609CERROJO) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
        .bloques = {
            Imagen{.nombre = "medallon", .archivo = "Graficos/e609medallon.png", .w = 124, .h = 125, .x = 240,
                   .y = 161.25f, .mostrar = es("medallonrc", 1)},
            Banda{.nombre = "A", .clave = "t107a", .opacidad = 0.7f},
            Objetivo{.nombre = "zocalo", .zona = centro(240, 160, 130, 130), .hecho = "medallonrc",
                     .item = item::medallonOro,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"medallon", 1, 200},
                               Vivo{"zocalo", false}},
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E609TEMPLOD"},
        }};
}

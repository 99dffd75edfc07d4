// Close-up of the turtle's socket, which takes the green orb brought from the sphinx court. Placing it shakes the
// ground, and the steps are shown again by themselves, where the slab then rises.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E104TORTUGA) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/stemblor.wav"},
        .bloques = {
            // Entered again after the orb was set (the game closed before the return), it shows the orb in place.
            Imagen{.nombre = "orbe", .archivo = "Graficos/e104bola.png", .w = 70, .h = 68, .x = 313.87, .y = 142.87,
                   .mostrar = es("orbeverdec", 1)},
            Banda{.nombre = "A", .clave = "t104a", .opacidad = 0.7f},
            Objetivo{.nombre = "zocalo", .zona = esquina(200, 80, 160, 160), .hecho = "orbeverdec",
                     .item = item::orbeVerde,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Sonido{"Audio/stemblor.wav"},
                               Fundir{"orbe", 1, 100}, Vivo{"zocalo", false}, Sacudida{.d = 25, .veces = 11},
                               Esperar{1500, {Ir{"E103GRADAS"}}}},
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E103GRADAS"},
        }};
}

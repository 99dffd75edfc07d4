// The central temple's door, close up: a hollow shaped like a head. The stone head set into it sinks with the door
// behind the sill, and the entrance stands open from then on.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E613ENTRADA) {
    const Cond cerrada = no(es("cabezac", 1));
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/MoverPiedra.wav"},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e613puerta.png", .w = 116, .h = 205, .x = 241,
                   .y = 196.75f, .mostrar = cerrada},
            Imagen{.nombre = "cabeza", .archivo = "Graficos/e613cabeza.png", .w = 40, .h = 50, .x = 242.5f,
                   .y = 121.37f, .mostrar = nunca()},
            // In front of both, so that they sink behind it.
            Imagen{.nombre = "umbral", .archivo = "Graficos/e613cpuerta.png", .w = 128, .h = 63, .x = 242.75f,
                   .y = 320.5f},
            Banda{.nombre = "A", .clave = "t613a", .opacidad = 0.7f},
            Objetivo{.nombre = "hueco", .sobre = "puerta", .hecho = "cabezac", .item = item::cabeza,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Sonido{"Audio/MoverPiedra.wav"},
                               Fundir{"cabeza", 1, 200},
                               Mover{.objeto = "cabeza", .y = 371.37f, .ms = 3000, .retraso = 500},
                               Mover{.objeto = "puerta", .y = 446.75f, .ms = 3000, .retraso = 500},
                               Vivo{"entrada"}},
                     .rechazo = {MostrarBanda{"A"}}},
            // Above the door: live as soon as the head is set, while the door still sinks.
            Zona{.nombre = "entrada", .zona = esquina(186, 121, 120, 200), .vivo = es("cabezac", 1),
                 .alTocar = {Ir{"E614ITEMPLO"}}},
            Atras{.destino = "E612TEMPLOC"},
        }};
}

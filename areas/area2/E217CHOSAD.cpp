// The foot of the hut on stilts, too high to reach until the ladder from the mine stands against it. Then the hut
// leads to its shut door, or inside once the bamboo lock has opened it.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E217CHOSAD) {
    return {
        .sonidos = {"Audio/AbrirCloset.wav", "Audio/ArmarioCerrado.wav"},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e217puerta.png", .w = 59, .h = 126, .x = 147, .y = 143.25,
                   .mostrar = no(es("puertaca", 1))},
            Imagen{.nombre = "escalera", .archivo = "Graficos/e217escalera.jpg", .w = 98, .h = 135, .x = 265.87,
                   .y = 283.5, .mostrar = es("escalerac", 1)},
            Banda{.nombre = "A", .clave = "t217a"},
            // The way in lies beneath the ladder's target over the same rectangle; made live by the ladder, it
            // answers from the next touch on.
            Zona{.nombre = "entrar", .zona = esquina(99, 42, 301, 236), .vivo = es("escalerac", 1),
                 .alTocar = {Si{es("puertaca", 0), {Ir{"E218PUERTA"}}, {Si{es("puertaca", 1), {Ir{"E219ICHOSAD"}}}}}}},
            Objetivo{.nombre = "apoyar", .zona = esquina(99, 42, 301, 236), .hecho = "escalerac",
                     .item = item::escalera,
                     .exito = {Sonido{"Audio/AbrirCloset.wav"}, Fundir{"escalera", 1, 300}, OcultarBanda{"A"},
                               Vivo{"entrar"}},
                     .rechazo = {Sonido{"Audio/ArmarioCerrado.wav"}, MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("escalerac", 0)), {Vivo{"apoyar", false}}}}},
            Atras{.destino = "E213ALDEA"},
        }};
}

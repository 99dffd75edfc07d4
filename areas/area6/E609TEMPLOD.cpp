// Before the fire temple: torches D and A of the four, and the temple door, which leads to its lock until the gold
// medallion has opened it, and inside from then on. Lighting D last, after A, B and C in that order, tames the fire.

#include "areas/kit/antorchas.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E609TEMPLOD) {
    return {
        .sonidos = {"Audio/Sfosforo.wav", "Audio/Incorrecto.wav", kSonidoItem},
        .bloques = {
            Imagen{.nombre = "abierta", .archivo = "Graficos/e609abierto.jpg", .w = 95, .h = 131, .x = 256.37f,
                   .y = 67.87f, .mostrar = es("medallonrc", 1)},
            // D leaves the bar open with the lighter still selected, so A can be lit next without reopening it.
            antorchas({{.nombre = "antorchaD", .digito = "4", .bandera = "dencendido", .zona = esquina(99, 40, 90, 150),
                        .llama = {.x = 165, .y = 86, .escala = 0.25f}, .cierraBarra = false},
                       {.nombre = "antorchaA", .digito = "1", .bandera = "aencendido", .zona = esquina(320, 40, 90, 150),
                        .llama = {.x = 350, .y = 86, .escala = 0.25f}}},
                      "A"),
            Banda{.nombre = "A", .clave = "t608a"},
            Zona{.nombre = "puerta", .zona = esquina(190, 5, 128, 128),
                 .alTocar = {Si{es("medallonrc", 1), {Ir{"E610ITEMPLOD"}}, {Ir{"E609CERROJO"}}}}},
            Atras{.destino = "E608PUENTED"},
        }};
}

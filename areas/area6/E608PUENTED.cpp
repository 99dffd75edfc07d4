// The right bridge, with torches B and C of the fire temple's four, and the path on to the temple's forecourt.

#include "areas/kit/antorchas.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E608PUENTED) {
    return {
        .sonidos = {"Audio/Sfosforo.wav", "Audio/Incorrecto.wav"},
        .bloques = {
            antorchas({{.nombre = "antorchaB", .digito = "2", .bandera = "bencendido", .zona = esquina(99, 102, 99, 161),
                        .llama = {.x = 165, .y = 151, .escala = 0.3f}},
                       {.nombre = "antorchaC", .digito = "3", .bandera = "cencendido", .zona = esquina(320, 108, 99, 155),
                        .llama = {.x = 335, .y = 151, .escala = 0.3f}}},
                      "A"),
            Banda{.nombre = "A", .clave = "t608a"},
            Zona{.nombre = "aTemplo", .zona = esquina(197, 0, 112, 314), .alTocar = {Ir{"E609TEMPLOD"}}},
            Atras{.destino = "E603HUB"},
        }};
}

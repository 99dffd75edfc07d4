// The square before the central temple: the glider lies on the ground, an inscription notes clue 4, and the
// temple's entrance leads to its door.

#include "areas/kit/inscripcion.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E612TEMPLOC) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e612abierto.png", .w = 42, .h = 71, .x = 213.25f,
                   .y = 189.12f, .mostrar = es("cabezac", 1)},
            Banda{.nombre = "A", .clave = "t612a"},
            Banda{.nombre = "B", .clave = "t614a", .color = kBlanco},
            Zona{.nombre = "inscripcion", .zona = centro(210, 245, 80, 45), .alTocar = leerInscripcion("pista04", "A")},
            Zona{.nombre = "aEntrada", .zona = centro(215, 177, 90, 90), .alTocar = {Ir{"E613ENTRADA"}}},
            Recoger{.imagen = {.nombre = "ala", .archivo = "Graficos/e526glider.png", .w = 175, .h = 101, .x = 362.75f,
                               .y = 236.62f},
                    .bandera = "glidert", .item = item::planeador, .mensaje = "B", .reclama = true},
            Atras{.destino = "E611CROCA"},
        }};
}

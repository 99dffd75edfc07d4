// Outside the left temple: the canteen of spring water, an inscription above the door that notes clue 2, and the
// door itself, which leads to its flute lock while closed and into the temple once open.

#include "areas/kit/inscripcion.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E605TEMPLOI) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e605puerta.png", .w = 86, .h = 130, .x = 212.37f,
                   .y = 238.5f, .mostrar = no(es("pfabierta", 1))},
            Banda{.nombre = "B", .clave = "t605b"},
            Banda{.nombre = "C", .clave = "t605c"},
            // Half of it lies above the screen's top edge.
            Zona{.nombre = "inscripcion", .zona = centro(220, 0, 120, 160), .alTocar = leerInscripcion("pista02", "B")},
            Zona{.nombre = "aPuerta", .zona = esquina(150, 50, 137, 255),
                 .alTocar = {Si{es("pfabierta", 1), {Ir{"E606ITEMPLO"}}, {Ir{"E605PUERTA"}}}}},
            Recoger{.imagen = {.nombre = "cantimplora", .archivo = "Graficos/e606cant.png", .w = 66, .h = 53,
                               .x = 387.62f, .y = 274.37f},
                    .bandera = "cant", .item = item::cantimplora, .mensaje = "C", .reclama = true},
            Atras{.destino = "E604PUENTEI"},
        }};
}

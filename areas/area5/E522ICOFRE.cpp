// Inside the chest of the left temple: the blue lenses.

#include "areas/kit/kit.h"

using namespace selva::kit;

// Entered by touching the opened chest in E522CAMARAI; the item picked up here is the one
// E517LIBRODA needs to fade in its "azul" writing.
ESCENA(E522ICOFRE) {
    // The pickup's .mensaje refers to the Banda by its .nombre, so both must stay "A".
    return {
        .fondo = "Graficos/E302ICOFRE.jpg",
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "lentes", .archivo = "Graficos/e522lentes.png", .w = 105, .h = 210, .x = 240,
                               .y = 159.12},
                    .bandera = "lentesat", .item = item::lentesAzules, .mensaje = "A", .fundido = 100},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E522CAMARAI"},
        }};
}

// The right hall behind the sphinx's right door: a telescope lies on the floor; one way leads to the pump room,
// the other to the book chamber.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E507DERECHA) {
    return {
        .fondo = "Graficos/E507SDERECHA.jpg",
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "telescopio", .archivo = "Graficos/e606telescopio.png", .w = 124, .h = 45,
                               .x = 220, .y = 290},
                    .bandera = "telescopiot", .item = item::telescopio, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "bomba", .zona = esquina(309, 63, 97, 239), .alTocar = {Ir{"E508BOMBAD"}}},
            Zona{.nombre = "camara", .zona = esquina(62, 102, 127, 160), .alTocar = {Ir{"E513CAMARAD"}}},
            Atras{.destino = "E505PUERTAS"},
        }};
}

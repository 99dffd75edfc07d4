// The left bridge gap. The long rod laid across it wobbles and holds, and the crossing to the left temple opens;
// on later visits the rod lies in place and a touch crosses.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E604PUENTEI) {
    const Caja hueco = centro(240, 160, 320, 350);
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "vara", .archivo = "Graficos/e604vara.png", .w = 393, .h = 24, .x = 246.12f, .y = 165.5f,
                   .mostrar = es("varac", 1)},
            Banda{.nombre = "A", .clave = "t604a"},
            Banda{.nombre = "B", .clave = "t604b", .color = kBlanco},
            Zona{.nombre = "cruzar", .zona = hueco, .vivo = es("varac", 1), .alTocar = {Ir{"E605TEMPLOI"}}},
            // Laid, the rod wobbles about its centre; the crossing follows the wobble by itself, and the gap takes
            // no touch meanwhile.
            Objetivo{.nombre = "hueco", .zona = hueco, .hecho = "varac", .item = item::vara,
                     .exito = {Sonido{kSonidoItem}, MostrarBanda{"B"}, Fundir{"vara", 1, 200},
                               Mover{.objeto = "vara", .rotacion = 3, .ms = 1200, .retraso = 500},
                               Mover{.objeto = "vara", .rotacion = -3, .ms = 1200, .retraso = 1700},
                               Mover{.objeto = "vara", .rotacion = 0, .ms = 1200, .retraso = 3000},
                               Esperar{4200, {Ir{"E605TEMPLOI"}}}},
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E603HUB"},
        }};
}

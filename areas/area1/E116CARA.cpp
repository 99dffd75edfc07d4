// The stone face caught in the roots: the archaeology kit from area 6 frees its head; rougher tools only get a
// remark.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E116CARA) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "cabeza", .archivo = "Graficos/e116cabeza.jpg", .w = 134, .h = 214, .x = 237.5,
                   .y = 141.62, .mostrar = es("carat", 1)},
            Banda{.nombre = "A", .clave = "t116a"},
            Banda{.nombre = "B", .clave = "t116b"},
            // The kit is used up and the stone head taken in its place.
            Objetivo{.nombre = "cara", .zona = esquina(160, 27, 160, 232), .hecho = "carat",
                     .item = item::kitArqueologico,
                     .exito = {Vivo{"cara", false}, OcultarBanda{"A"}, Fundir{"cabeza", 1, 300},
                               Sonido{kSonidoItem}, Remover{}, Agregar{item::cabeza}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}},
                     // The knife, the metal bar and the axe would break the stone.
                     .otras = {Respuesta{{1, 7, 9}, {MostrarBanda{"B"}}}}},
            Atras{.destino = "E115RAICES"},
        }};
}

// The steps inside the great tree: an old clay urn that the mallet smashes, bearing the burnt map; taking the map
// makes a mask leap out. The stairs lead up to the lookout.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E410GRADAS) {
    constexpr const char* kQuebrar = "Audio/quebrar.wav";
    return {
        .sonidos = {kSonidoItem, kQuebrar},
        .bloques = {
            Imagen{.nombre = "quebrada", .archivo = "Graficos/e410quebrado.jpg", .w = 153, .h = 224, .x = 345.5,
                   .y = 202, .mostrar = es("urnaq", 1)},
            Imagen{.nombre = "mapa", .archivo = "Graficos/e410mapa.png", .w = 52, .h = 58, .x = 354.37, .y = 180.62,
                   .mostrar = es("urnaq", 1) && no(es("mapaqt", 1))},
            Imagen{.nombre = "mascara", .archivo = "Graficos/e312mascara.png", .w = 230, .h = 205, .x = 347.62,
                   .y = 142.87, .escalaX = -1, .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t410a"},
            Banda{.nombre = "B", .clave = "t410b"},
            // The map goes straight into the inventory, without the item sound; the mask rocks and vanishes, then
            // the remark. Of the two turns that start together, the later one shows.
            Zona{.nombre = "tomarMapa", .sobre = "mapa",
                 .alTocar = {Si{es("urnaq", 1) && es("mapaqt", 0),
                                {Fijar{"mapaqt"}, Agregar{item::mapa}, Fundir{"mapa", 0, 500},
                                 Fundir{"mascara", 1, 500},
                                 Mover{.objeto = "mascara", .rotacion = -9, .ms = 200, .retraso = 200},
                                 Mover{.objeto = "mascara", .rotacion = -15, .ms = 200, .retraso = 200},
                                 Mover{.objeto = "mascara", .rotacion = -9, .ms = 200, .retraso = 400},
                                 Mover{.objeto = "mascara", .rotacion = -12, .ms = 200, .retraso = 1000},
                                 Fundir{"mascara", 0, 500, 1200}, MostrarBanda{"B", 1700}}}}},
            // Above the map, but it lets every touch by: once smashed, the next touch takes the map.
            Objetivo{.nombre = "urna", .zona = esquina(306, 114, 113, 160), .hecho = "urnaq", .item = item::maza,
                     .exito = {Sonido{kSonidoItem}, Sonido{kQuebrar}, Fundir{"quebrada", 1, 500},
                               Si{no(es("mapaqt", 1)), {Fundir{"mapa", 1, 500}}}, OcultarBanda{"A"}},
                     .uso = Uso::guarda,
                     .rechazo = {MostrarBanda{"A"}}},
            Zona{.nombre = "escaleras", .zona = esquina(101, 13, 205, 261), .alTocar = {Ir{"E411MIRADOR"}}},
            Atras{.destino = "E408PARBOL"},
        }};
}

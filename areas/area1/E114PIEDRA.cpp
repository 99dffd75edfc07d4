// The lava niche: a dry stone niche that the channel puzzle floods with lava, which the canteen from area 6 cools
// over the stone medallion; at its left a golden sun set into the wall, which the knife pries out.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E114PIEDRA) {
    return {
        .sonidos = {kSonidoItem, "Audio/sapagar.wav"},
        .bloques = {
            Imagen{.nombre = "lavaCaliente", .archivo = "Graficos/e114lcaliente.png", .w = 81, .h = 146, .x = 247.12,
                   .y = 219, .mostrar = es("plavar", 1) && es("lapagada", 0)},
            Imagen{.nombre = "lavaFria", .archivo = "Graficos/e114lfria.png", .w = 81, .h = 146, .x = 247.12,
                   .y = 219, .mostrar = es("lapagada", 1)},
            // Shown from the start of the cooling on.
            Recoger{.imagen = {.nombre = "medallon", .archivo = "Graficos/e114medallon.png", .w = 69, .h = 42,
                               .x = 252.5, .y = 270, .mostrar = es("lapagada", 1)},
                    .bandera = "medallonpt", .item = item::medallonPetreo, .reclama = true},
            // Turned in the wall, but touched as the upright square the niche's hotspot overlaps (x 75 to 81).
            Imagen{.nombre = "sol", .archivo = "Graficos/sol.png", .w = 50, .h = 50, .x = 56, .y = 110.75,
                   .rotacion = -52, .mostrar = no(es("solt", 1)), .toque = centro(56, 110.75, 50, 50)},
            Banda{.nombre = "A", .clave = "t114a"},
            Banda{.nombre = "B", .clave = "t406a"},
            // Over the upper part of the lava and the sun's right edge; it does not claim, so what lies beneath
            // gets the same touch.
            Zona{.nombre = "nicho", .zona = centro(200, 140, 250, 200),
                 .alTocar = {Si{es("plavar", 0), {Ir{"E114PUZZLE"}}}}},
            Atras{.destino = "E111GRUTA"},

            // The canteen is used up first; the lava cools over a second with a puff of smoke.
            Objetivo{.nombre = "cantimplora", .sobre = "lavaCaliente", .hecho = "lapagada", .item = item::cantimplora,
                     .exito = {Remover{}, OcultarBanda{"A"}, Fundir{"lavaCaliente", 0, 1000},
                               Fundir{"lavaFria", 1, 1000}, Fundir{"medallon", 1, 1000},
                               Sonido{"Audio/sapagar.wav"}, Lanzar{"EHUMO"}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}}},
            // The knife stays; the sun claims every touch.
            Objetivo{.nombre = "cuchillo", .sobre = "sol", .hecho = "solt", .item = item::cuchillo,
                     .exito = {Sonido{kSonidoItem}, Fundir{"sol", 0, 200}, Agregar{item::sol}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"B"}},
                     .reclama = true,
                     .reclamaRechazo = true},
            // Drawn above everything else; fired by the cooling.
            Bocanada{{.nombre = "EHUMO", .x = 248, .y = 225, .escala = 0.35f, .tasa = 4, .duracion = 1000}},
        }};
}

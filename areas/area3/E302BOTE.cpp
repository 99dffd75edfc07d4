// The boat's close-up. A board nailed over the plug comes off with the screwdriver; the corkscrew then pulls the plug,
// water wells up and the screen returns to the hut, where the boat is seen to sink. The hull rocks all the while.

#include "areas/kit/balanceo.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

Imagen clavo(int n, float x, float y) {
    return {.nombre = "clavo" + std::to_string(n), .archivo = "Graficos/e302clavo.png", .w = 13, .h = 13, .x = x,
            .y = y, .mostrar = no(es("tablaq", 1))};
}

// The screwdriver: the nails spin out one after another, then the board and the nails drop away.
Pasos desclavar() {
    Pasos p{Sonido{"Audio/GirarValvula.wav"}};
    for (int n = 1; n <= 4; ++n)
        p.push_back(Mover{.objeto = "clavo" + std::to_string(n), .rotacion = 720, .ms = 400, .retraso = 400.0 * (n - 1)});
    p.push_back(Fundir{"tabla", 0, 1500, 1500});
    for (int n = 1; n <= 4; ++n) p.push_back(Fundir{"clavo" + std::to_string(n), 0, 1500, 1500});
    p.push_back(Esperar{1500, {Sonido{"Audio/DespegarTabla.wav"}}});
    return p;
}

// The corkscrew: the plug comes out and the water rises; the corkscrew is used up only if the barrel of the village
// was opened with it already.
Pasos destapar() {
    return {Sonido{"Audio/corcho.wav"}, Sonido{"Audio/SonidoHundir.wav"}, Fundir{"abierto", 1, 500},
            Fundir{"agua", 0.9f, 3000, 1000}, Mover{.objeto = "agua", .escala = 1, .ms = 3000, .retraso = 1000},
            Fijar{"boteh"}, OcultarBanda{"A"}, Si{es("barrila", 1), {Remover{}}, {CerrarBarra{}}},
            Vivo{"casco", false}, Esperar{4000, {Ir{"E302CHOSA"}}}};
}

}  // namespace

ESCENA(E302BOTE) {
    return {
        .sinFondo = true,
        .sonidos = {"Audio/GirarValvula.wav", "Audio/DespegarTabla.wav", "Audio/corcho.wav", "Audio/SonidoHundir.wav"},
        .bloques = {
            // Tilted on entry: the hull rocks from here.
            Imagen{.nombre = "fondo", .archivo = "Graficos/E302BOTE.jpg", .w = 568, .h = 384, .x = 240, .y = 160,
                   .rotacion = 1},
            Imagen{.nombre = "abierto", .archivo = "Graficos/e302abierto.png", .w = 24, .h = 20, .x = 258.87,
                   .y = 172.12, .mostrar = nunca()},
            // Grows from half size about its bottom edge as it rises.
            Imagen{.nombre = "agua", .archivo = "Graficos/e302agua.png", .w = 483, .h = 183, .x = 251.5, .y = 220.5,
                   .ref = eng::RefPoint::bottomCenter, .escalaX = 0.5f, .escalaY = 0.5f, .mostrar = nunca()},
            Imagen{.nombre = "tabla", .archivo = "Graficos/e302tabla.png", .w = 96, .h = 64, .x = 247.87, .y = 174.25,
                   .mostrar = no(es("tablaq", 1))},
            clavo(1, 216.37f, 170.12f),
            clavo(2, 223.37f, 192.5f),
            clavo(3, 275.75f, 155.87f),
            clavo(4, 285.25f, 178.5f),
            balanceo({.objeto = "fondo", .desde = 1, .hasta = -1, .pausaIda = 50, .pausaVuelta = 100, .ms = 3000,
                      .siguen = {{.objeto = "abierto", .ida = -1, .vuelta = 1},
                                 {.objeto = "agua", .ida = -1, .vuelta = 1},
                                 {.objeto = "tabla", .ida = -1, .vuelta = 1}}}),
            Banda{.nombre = "A", .clave = "t302a"},
            Banda{.nombre = "B", .clave = "t302b"},
            // The board takes every touch that reaches it while it is on.
            Objetivo{.nombre = "desclavar", .sobre = "tabla", .hecho = "tablaq", .item = item::destornillador,
                     .exito = desclavar(), .rechazo = {MostrarBanda{"A"}}, .reclama = true, .reclamaRechazo = true},
            // Over the board: it answers only once the board is off, and passes every touch on to the board.
            Zona{.nombre = "casco", .zona = esquina(150, 80, 200, 150), .vivo = es("boteh", 0),
                 .alTocar = {Si{es("tablaq", 1) && es("boteh", 0),
                                {Si{conItem(item::sacacorchos), destapar(), {MostrarBanda{"B"}}}}}}},
            Atras{.destino = "E302CHOSA"},
        }};
}

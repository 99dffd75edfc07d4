// The stone chamber off the second hub: its one spot leads to the spot ring while that is unsolved and to the stone
// jaw afterwards. The first time the chamber is seen after the spot ring (as a rule straight from the cave front of
// area 1, where the ring opened the stone mouth), a stone piece rises into the spot.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E422CAMARA) {
    constexpr const char* kMover = "Audio/MoverPiedra.wav";
    const Cond subiendo = es("pazulr", 1) && es("cdanimada", 0);
    return {
        .sonidos = {kMover},
        .bloques = {
            Imagen{.nombre = "pieza", .archivo = "Graficos/e422cnr.png", .w = 90, .h = 66, .x = 241.75, .y = 163,
                   .mostrar = es("pazulr", 1), .poses = {{.cuando = subiendo, .y = 290}}},
            // Drawn over the piece, which starts behind it; it stays for the visit of the rise.
            Imagen{.nombre = "cubierta", .archivo = "Graficos/e422ccara.jpg", .w = 94, .h = 89, .x = 242.62,
                   .y = 307.75, .mostrar = subiendo},
            UnaVez{.cuando = es("pazulr", 1), .bandera = "cdanimada",
                   .pasos = {Sonido{kMover}, Mover{.objeto = "pieza", .y = 163, .ms = 2300}}},
            // It leads on during the rise too.
            Zona{.nombre = "mancha", .zona = esquina(182, 110, 124, 100),
                 .alTocar = {Si{es("pazulr", 1), {Ir{"E422DIENTES"}}, {Si{es("pazulr", 0), {Ir{"E422PISTA"}}}}}}},
            Atras{.destino = "E413HUB2"},
        }};
}

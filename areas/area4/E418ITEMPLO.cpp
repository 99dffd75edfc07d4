// The bell temple: a bell to each side and a stone panel between them. Only a temple entered while both bells are
// still ringing slides the panel up and lets the player through to the totem; nothing of it is kept, so every way
// to the totem starts with ringing both bells.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E418ITEMPLO) {
    constexpr const char* kMover = "Audio/MoverPiedra.wav";
    // Read once, when the temple is built: a bell that starts or stops ringing later changes nothing.
    const Cond sonando = es("isonando", 1) && es("dsonando", 1);
    return {
        .sonidos = {kSonidoItem, kMover},
        .bloques = {
            Imagen{.nombre = "panel", .archivo = "Graficos/e418panel.png", .w = 75, .h = 123, .x = 253.5,
                   .y = 154.75},
            // The ceiling over the open panel, into which it slides.
            Imagen{.nombre = "techo", .archivo = "Graficos/e418cpanel.jpg", .w = 108, .h = 125, .x = 248.25,
                   .y = 30.25, .mostrar = nunca()},
            AlEntrar{{Si{sonando,
                         {Mostrar{"techo"}, Sonido{kSonidoItem}, Sonido{kMover},
                          Mover{.objeto = "panel", .y = 30, .ms = 2000}}}}},
            Banda{.nombre = "A", .clave = "t418a"},
            Zona{.nombre = "cerrado", .sobre = "panel", .alTocar = {MostrarBanda{"A"}}},
            Zona{.nombre = "izquierda", .zona = esquina(13, 36, 117, 218),
                 .alTocar = {Ir{.destino = "E419CAMPANAI", .efecto = eng::Effect::moveFromLeft}}},
            // Over the panel: once live, a touch there goes through to the totem and no further.
            Zona{.nombre = "camino", .zona = esquina(162, 34, 176, 222), .vivo = sonando,
                 .alTocar = {Ir{"E421TOTEM"}}, .reclama = true},
            Zona{.nombre = "derecha", .zona = esquina(371, 40, 109, 222),
                 .alTocar = {Ir{.destino = "E420CAMPANAD", .efecto = eng::Effect::moveFromRight}}},
            Atras{.destino = "E416PATIOB", .x = 240, .y = 240, .ref = eng::RefPoint::topCenter},
        }};
}

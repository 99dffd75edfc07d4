// The right path: a pool floods the way into the right temple until the left pipe grid is solved. The first time
// the path is shown after that, the pool drains as a cut-away and the game goes on by itself to the left pump room;
// from then on the way into the temple is open.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr const char* kDrenando = "Audio/sdrenando.wav";
}  // namespace

ESCENA(E523DERECHA) {
    return {
        .fondo = "Graficos/E523TEMPLOD.jpg",
        .sonidos = {kDrenando},
        .bloques = {
            Imagen{.nombre = "agua", .archivo = "Graficos/e523agua.png", .w = 243, .h = 95, .x = 361.5, .y = 249.12,
                   .mostrar = no(es("animarai", 1))},
            Banda{.nombre = "A", .clave = "t523a"},
            Zona{.nombre = "inundado", .zona = esquina(224, 98, 256, 190), .vivo = es("tuberiair", 0),
                 .alTocar = {MostrarBanda{"A"}}},
            Zona{.nombre = "templo", .zona = esquina(224, 98, 256, 190),
                 .vivo = es("tuberiair", 1) && es("animarai", 1), .alTocar = {Ir{"E525TEMPLOD"}}},
            Zona{.nombre = "interior", .zona = esquina(88, 80, 137, 226), .alTocar = {Ir{"E524INTERIORD"}}},
            Atras{.destino = "E501ENTRADA"},
            Corte{.resuelto = "tuberiair", .animada = "animarai",
                  .animacion = {Mover{.objeto = "agua", .escala = 0.4f, .ms = 4000}, Fundir{"agua", 0, 3500, 500},
                                Sonido{kDrenando}},
                  .espera = 4800, .destino = "E511BOMBAI", .zonas = {"interior"}},
        }};
}

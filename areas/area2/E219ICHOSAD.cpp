// Inside the hut on stilts: the arrow on the floor, the basket and the drawings on the wall.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E219ICHOSAD) {
    // The arrow is taken from its own picture or from the patch of floor above it.
    const Pasos tomar = {Si{es("flechat", 0),
                            {Sonido{kSonidoItem}, MostrarBanda{"A"}, Fundir{"flecha", 0, 200}, Fijar{"flechat"},
                             Agregar{item::flecha}, Vivo{"encima", false}}}};
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "flecha", .archivo = "Graficos/e219flecha.png", .w = 122, .h = 12, .x = 374.25,
                   .y = 279.87, .mostrar = no(es("flechat", 1))},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "cesta", .zona = esquina(160, 162, 160, 134), .alTocar = {Ir{"E220ICANASTA"}}},
            Zona{.nombre = "pared", .zona = esquina(121, 11, 238, 108), .alTocar = {Ir{"E220PISTA"}}},
            Zona{.nombre = "tomarFlecha", .sobre = "flecha", .alTocar = tomar, .reclama = true},
            Zona{.nombre = "encima", .zona = centro(374, 167, 100, 100), .vivo = es("flechat", 0), .alTocar = tomar,
                 .reclama = true},
            Atras{.destino = "E217CHOSAD"},
        }};
}

// The fallen trunk across the way, with a rope lying on it. The axe chops it away and opens the way to the stele.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E106CTRONCO) {
    return {
        .visitado = "E106TRONCOV",
        .sonidos = {kSonidoItem, "Audio/CortarMadera.wav", "Audio/MoverMadera.wav"},
        .bloques = {
            Zona{.nombre = "camino", .zona = esquina(70, 30, 320, 220), .vivo = es("troncoc", 1),
                 .alTocar = {Ir{"E107ESTELA"}}},
            Imagen{.nombre = "tronco", .archivo = "Graficos/e106tronco.png", .w = 566, .h = 268, .x = 238.25,
                   .y = 202.25, .mostrar = no(es("troncoc", 1))},
            // Lying on the trunk, it keeps its touch from it.
            Recoger{.imagen = {.nombre = "soga", .archivo = "Graficos/e106soga.png", .w = 74, .h = 67, .x = 380.75,
                               .y = 124.25},
                    .bandera = "sogat", .item = item::cuerda, .mensaje = "A", .fundido = 100, .abrirManual = true,
                    .reclama = true},
            Objetivo{.nombre = "talar", .sobre = "tronco", .hecho = "troncoc", .item = item::hacha,
                     .exito = {OcultarBanda{"B"}, Sonido{kSonidoItem}, Sonido{"Audio/CortarMadera.wav"},
                               Fundir{"tronco", 0, 1000}, Vivo{"camino"}},
                     .rechazo = {MostrarBanda{"B"}, Sonido{"Audio/MoverMadera.wav"},
                                 Vaiven{"tronco", eng::Prop::y, {200.25f, 204.25f, 202.25f}, 200}}},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Banda{.nombre = "B", .clave = "t106b"},
            Atras{.destino = "E105SENDERO", .reclama = true},
        }};
}

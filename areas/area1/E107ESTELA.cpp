// The carved stele. The stone emblem from the pool bottom fits its recess; set there, it opens the stele's stone
// mouth, where the blue orb appears.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E107ESTELA) {
    const Cond abierta = es("estelac", 1);
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/MoverPiedra.wav"},
        .bloques = {
            Imagen{.nombre = "emblema", .archivo = "Graficos/e107emblema.png", .w = 50, .h = 33, .x = 144.87, .y = 82,
                   .mostrar = abierta},
            Imagen{.nombre = "boca", .archivo = "Graficos/e107boca.png", .w = 44, .h = 36, .x = 161.87, .y = 201.12,
                   .poses = {{.cuando = abierta, .y = 220}}},
            // Invisible until it begins to appear; it can be taken while it still fades in.
            Recoger{.imagen = {.nombre = "orbe", .archivo = "Graficos/e107orbe.png", .w = 38, .h = 38, .x = 163,
                               .y = 195.75, .mostrar = abierta, .poses = {{.cuando = no(abierta), .escala = 0.7f}}},
                    .bandera = "orbeazult", .item = item::orbeAzul, .mensaje = "B", .fundido = 0, .reclama = true},
            Imagen{.nombre = "cboca", .archivo = "Graficos/e107cboca.png", .w = 61, .h = 50, .x = 164.75,
                   .y = 234.37},
            Banda{.nombre = "A", .clave = "t107a"},
            Banda{.nombre = "B", .clave = "t107b"},
            Objetivo{.nombre = "hueco", .zona = esquina(50, 17, 167, 133), .hecho = "estelac", .item = item::emblema,
                     .exito = {OcultarBanda{"A"}, Sonido{"Audio/ColocarMetal.wav"},
                               Sonido{"Audio/MoverPiedra.wav", 1000}, Fundir{"emblema", 1, 100}, Vivo{"hueco", false},
                               Mover{.objeto = "boca", .y = 220, .ms = 1000}, Fundir{"orbe", 1, 1000, 500},
                               Mover{.objeto = "orbe", .escala = 1, .ms = 500, .retraso = 500}},
                     .rechazo = {MostrarBanda{"A"}}},
            Zona{.nombre = "cueva", .zona = esquina(260, 10, 200, 300), .alTocar = {Ir{"E108CUEVA"}}},
            Atras{.destino = "E106CTRONCO"},
        }};
}

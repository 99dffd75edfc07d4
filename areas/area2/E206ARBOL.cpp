// The great tree. When the three beam dials of the hub, the path and the junction all stand aligned, the light
// burns a hole in the trunk, once, and bares the wooden medallion. Ways to the bridge and to the waterfall.

#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"

using namespace selva::kit;

namespace {

Cond alineados() { return es("rayola", 1) && es("rayolb", 1) && es("rayolc", 1); }

}  // namespace

ESCENA(E206ARBOL) {
    return {
        .sonidos = {kSonidoItem, "Audio/sapagar.wav"},
        .bloques = {
            Imagen{.nombre = "carrito", .archivo = "Graficos/e206carrito.png", .w = 123, .h = 68, .x = 448.12,
                   .y = 156.12, .mostrar = es("carritom", 1)},
            // Centred at (380, 305), then turned about its top-left corner.
            Imagen{.nombre = "rayo", .archivo = "Graficos/e201rayoa.png", .w = 286, .h = 199, .x = 237, .y = 205.5,
                   .ref = eng::RefPoint::topLeft, .rotacion = -14, .mostrar = es("quemar", 1) && alineados()},
            Imagen{.nombre = "medallon", .archivo = "Graficos/e206medallon.png", .w = 47, .h = 51, .x = 248.75,
                   .y = 215.87, .mostrar = es("quemar", 1)},
            Imagen{.nombre = "hueco", .archivo = "Graficos/e206hueco.png", .w = 47, .h = 51, .x = 248.75, .y = 215.87,
                   .mostrar = es("quemar", 1)},
            Bocanada{{.x = 248, .y = 225, .escala = 0.35f, .tasa = 4, .duracion = 1000}},
            Hojas{},
            Banda{.nombre = "A", .clave = "t206a"},
            Banda{.nombre = "B", .clave = "t206b"},
            UnaVez{.cuando = alineados(), .bandera = "quemar",
                   .pasos = {Fundir{"rayo", 1, 600, 100}, Fundir{"hueco", 1, 1000, 500}, Fundir{"medallon", 1, 1000, 500},
                             Lanzar{"EHUMO"}, Sonido{"Audio/sapagar.wav"}}},
            Recoger{.sobre = "medallon", .bandera = "emblemapt", .item = item::medallonMadera, .reclama = true,
                    .ademas = {MostrarBanda{"B"}}, .cuando = entero("medallon")},
            // Over the medallion; silent on the entry that burns the trunk, and once burnt.
            Zona{.nombre = "tronco", .zona = esquina(182, 77, 144, 225), .vivo = es("quemar", 0),
                 .alTocar = {MostrarBanda{"A"}}},
            Zona{.nombre = "puente", .zona = esquina(0, 0, 182, 228), .alTocar = {Ir{"E212PUENTE"}}},
            Zona{.nombre = "cascada", .zona = esquina(326, 52, 155, 204), .alTocar = {Ir{"E207CASCADA"}}},
            Atras{.destino = "E201HUBMINA"},
        }};
}

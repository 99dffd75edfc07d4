// The cave front, shut by a stone door, with a tool on the ground. Solving the spot puzzle of the temples jumps
// here: the door sinks with the heads-up display hidden, and the game goes on to the chamber of the puzzle. From then
// on the mouth leads into the cave.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E108CUEVA) {
    const Cond abierta = es("bocaa", 1);
    return {
        .sonidos = {kSonidoItem, "Audio/MoverPiedra.wav"},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e108dabajo.png", .w = 57, .h = 45, .x = 244, .y = 127.5,
                   .mostrar = no(abierta && es("animarboca", 1))},
            Imagen{.nombre = "cubierta", .archivo = "Graficos/e108cabajo.jpg", .w = 64, .h = 54, .x = 244.12,
                   .y = 173.75},
            // It can still be taken while the door sinks.
            Recoger{.imagen = {.nombre = "herramienta", .archivo = "Graficos/e107tool.png", .w = 92, .h = 36,
                               .x = 245.25, .y = 261.62},
                    .bandera = "herramientat", .item = item::herramienta, .mensaje = "B", .fundido = 100},
            Hojas{},
            Banda{.nombre = "A", .clave = "t108a"},
            Banda{.nombre = "B", .clave = "t108b", .color = kBlanco},
            Atras{.destino = "E107ESTELA"},
            Zona{.nombre = "cueva", .zona = esquina(143, 0, 214, 222),
                 .alTocar = {Si{abierta, {Ir{"E109ICUEVA"}}, {Si{es("bocaa", 0), {MostrarBanda{"A"}}}}}}},
            Corte{.resuelto = "bocaa", .animada = "animarboca",
                  .animacion = {Mover{.objeto = "puerta", .y = 175, .ms = 2000}, Sonido{"Audio/MoverPiedra.wav"}},
                  .espera = 2500, .destino = "E422CAMARA", .zonas = {"cueva"}},
        }};
}

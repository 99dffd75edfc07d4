// The inner grotto: an old drawing on the wall, copied into the notebook as clue 5, and a chest that the wooden key
// opens, with the gold medallion inside.

#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"

using namespace selva::kit;

ESCENA(E211IGRUTA) {
    return {
        .sonidos = {kSonidoItem, "Audio/AbrirPuerta.wav", "Audio/CajaCerrada.wav"},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e211abierto.png", .w = 144, .h = 174, .x = 259.62,
                   .y = 171.37, .mostrar = es("cofrega", 1)},
            Imagen{.nombre = "medallon", .archivo = "Graficos/e211medallon.png", .w = 71, .h = 34, .x = 258, .y = 171,
                   .mostrar = es("cofrega", 1)},
            Polvo{},
            Banda{.nombre = "A", .clave = "t211a"},
            Banda{.nombre = "B", .clave = "t211b"},
            Banda{.nombre = "C", .clave = "t202b"},
            Recoger{.sobre = "medallon", .bandera = "medallongt", .item = item::medallonOro, .reclama = true,
                    .cuando = entero("medallon")},
            Zona{.nombre = "dibujo", .zona = centro(75, 125, 140, 125), .alTocar = {Pista{"pista05"}, MostrarBanda{"B"}}},
            // Over the medallion; it never keeps a touch.
            Objetivo{.nombre = "cofre", .zona = esquina(180, 133, 160, 130), .hecho = "cofrega",
                     .item = item::llaveMadera,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/AbrirPuerta.wav"}, Fundir{"abierto", 1, 500},
                               Fundir{"medallon", 1, 500}, Vivo{"cofre", false}, OcultarBanda{"A"}},
                     .rechazo = {Sonido{"Audio/CajaCerrada.wav"}, MostrarBanda{"A"}},
                     .otras = {{.items = {item::llavePequena}, .pasos = {MostrarBanda{"C"}}}}},
            AlEntrar{{Si{no(es("cofrega", 0)), {Vivo{"cofre", false}}}}},
            Atras{.destino = "E210GRUTA"},
        }};
}

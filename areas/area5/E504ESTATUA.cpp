// The statue's close-up: a red gem sits high on it, out of reach. Shot with the arrow, the arrow flies in, sways
// and the gem falls into the inventory; the knife will not reach it.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E504ESTATUA) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "gema", .archivo = "Graficos/e504gema.png", .w = 34, .h = 29, .x = 265.37, .y = 89.87,
                   .mostrar = no(es("gemadt", 1))},
            // 50 x 50 drawn at 1.3 times, centred at (292, 117): it turns about its top-left corner, at the gem.
            Imagen{.nombre = "flecha", .archivo = "Graficos/arrow.png", .w = 50, .h = 50, .x = 292 - 32.5f,
                   .y = 117 - 32.5f, .ref = eng::RefPoint::topLeft, .escalaX = 1.3f, .escalaY = 1.3f,
                   .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t504a"},
            Banda{.nombre = "B", .clave = "t504b"},
            Objetivo{.nombre = "disparo", .sobre = "gema", .hecho = "gemadt", .item = item::flecha,
                     .exito = {OcultarBanda{"A"}, Fundir{"flecha", 1, 300},
                               Mover{.objeto = "flecha", .rotacion = 30, .ms = 500, .retraso = 300},
                               Mover{.objeto = "flecha", .rotacion = -30, .ms = 500, .retraso = 800},
                               Mover{.objeto = "flecha", .rotacion = 0, .ms = 500, .retraso = 1300},
                               Fundir{"gema", 0, 500, 1400}, Fundir{"flecha", 0, 500, 2000}, Sonido{kSonidoItem},
                               Remover{}, Agregar{item::gema1}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {{.items = {item::cuchillo}, .pasos = {MostrarBanda{"B"}}}}},
            Atras{.destino = "E504PATIOA"},
        }};
}

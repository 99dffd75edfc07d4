// The left river temple's door, which never opens: a red gem is set in it, which the knife prises out, and the way in
// is the opening above it.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E305PUERTAI) {
    return {
        .fondo = "Graficos/E305PUERTA.jpg",
        .sonidos = {kSonidoItem},
        .bloques = {
            Zona{.nombre = "puerta", .zona = esquina(178, 94, 140, 226), .alTocar = {MostrarBanda{"A"}}},
            // Over the door: the gem takes every touch that falls on it. The knife stays in the inventory, and the bar
            // ends open on the gem's page.
            Imagen{.nombre = "gema", .archivo = "Graficos/e308gema.png", .w = 23, .h = 27, .x = 234.37, .y = 170.62,
                   .mostrar = no(es("gemait", 1))},
            Objetivo{.nombre = "prisa", .sobre = "gema", .hecho = "gemait", .item = item::cuchillo,
                     .exito = {OcultarBanda{"B"}, Fundir{"gema", 0, 500}, MostrarBanda{"C"}, Sonido{kSonidoItem},
                               Fijar{"gemait"}, Agregar{item::gema2}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"B"}},
                     .reclama = true, .reclamaRechazo = true},
            Zona{.nombre = "abertura", .zona = esquina(149, 0, 203, 94), .alTocar = {Ir{"E306ITEMPLOI"}}},
            Banda{.nombre = "A", .clave = "t305a"},
            Banda{.nombre = "B", .clave = "t305b"},
            Banda{.nombre = "C", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E304ETEMPLOS"},
        }};
}

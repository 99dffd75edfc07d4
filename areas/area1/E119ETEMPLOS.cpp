// Outside the temples: a walled-up doorway that the mallet from area 5 breaks open, leading to the temple entrance
// of area 4, and an axe to take.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E119ETEMPLOS) {
    return {
        .visitado = "E119TEMPLOSV",
        .fondo = "Graficos/E121ETEMPLOS.jpg",
        .sonidos = {kSonidoItem, "Audio/PicarMuro.wav"},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e121puerta.png", .w = 94, .h = 129, .x = 401.12,
                   .y = 182.87, .mostrar = no(es("puertata", 1))},
            Recoger{.imagen = {.nombre = "hacha", .archivo = "Graficos/e215hacha.png", .w = 69, .h = 115, .x = 295.12,
                               .y = 223.25},
                    .bandera = "hachat", .item = item::hacha, .mensaje = "B", .reclama = true},
            Banda{.nombre = "A", .clave = "t119a"},
            Banda{.nombre = "B", .clave = "t102a", .color = kBlanco},
            Banda{.nombre = "C", .clave = "t119b", .color = kBlanco},
            // Over the walled door: during the door's fade a touch there leads on.
            Zona{.nombre = "camino", .zona = esquina(340, 70, 140, 192), .vivo = es("puertata", 1),
                 .alTocar = {Ir{"E401TEMPLOS"}}},
            Atras{.destino = "E115RAICES"},
            // The mallet stays in the inventory; the wooden one only bounces off.
            Objetivo{.nombre = "mazo", .sobre = "puerta", .hecho = "puertata", .item = item::maza,
                     .exito = {Vivo{"camino"}, OcultarBanda{"A"}, Fundir{"puerta", 0, 1500},
                               Sonido{"Audio/PicarMuro.wav"}},
                     .uso = Uso::guarda,
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {Respuesta{{75}, {MostrarBanda{"C"}}}},
                     .reclamaRechazo = true},
        }};
}

// Close-up of the carved stone in the village. The green substance poured over it eats the surface away and lays a
// code bare, which the notebook notes a few seconds later as clue 7.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E214PIEDRA) {
    return {
        .sonidos = {kSonidoItem, "Audio/sapagar.wav"},
        .bloques = {
            // Tilted about its bottom-right corner, where it pours.
            Imagen{.nombre = "jarra", .archivo = "Graficos/e214jarra.png", .w = 130, .h = 127, .x = 136, .y = 135.5,
                   .ref = eng::RefPoint::bottomRight, .rotacion = -20, .alpha = 0},
            Imagen{.nombre = "vertido1", .archivo = "Graficos/e214vertido1.png", .w = 51, .h = 47, .x = 214.75,
                   .y = 77.87, .alpha = 0},
            Imagen{.nombre = "clave", .archivo = "Graficos/e214clave.png", .w = 110, .h = 95, .x = 207.75, .y = 273.5,
                   .mostrar = es("acidov", 1)},
            Imagen{.nombre = "vertido2", .archivo = "Graficos/e214vertido2.png", .w = 153, .h = 137, .x = 211.62,
                   .y = 264.12, .alpha = 0},
            Bocanada{{.x = 212, .y = 260, .escala = 1, .tasa = 6, .duracion = 2000, .retraso = 1800}},
            Banda{.nombre = "A", .clave = "t214a"},
            Objetivo{.nombre = "piedra", .zona = esquina(139, 35, 160, 165), .hecho = "acidov",
                     .item = item::sustanciaVerde,
                     .exito = {Sonido{kSonidoItem}, Pista{.bandera = "pista07", .retraso = 3500},
                               Fundir{"jarra", 1, 300}, Mover{.objeto = "jarra", .rotacion = 45, .ms = 800},
                               Esperar{800, {Sonido{"Audio/sapagar.wav"}}},
                               Fundir{"vertido1", 1, 1000, 1000}, Fundir{"vertido2", 0.8f, 1000, 1500},
                               Fundir{"vertido1", 0, 1000, 2500}, Fundir{"vertido2", 0, 1000, 2500},
                               Fundir{"clave", 1, 1000, 2500}, Fundir{"jarra", 0, 1000, 3000},
                               Vivo{"piedra", false}, OcultarBanda{"A"}, Lanzar{"EHUMO"}},
                     .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("acidov", 0)), {Vivo{"piedra", false}}}}},
            Atras{.destino = "E213ALDEA"},
        }};
}

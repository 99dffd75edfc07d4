// The spring pool: water trickles in, and a bottle bobs on the pond with something inside. The wooden mallet breaks
// it, and the corkscrew lies in the broken glass. A painting beside the pool has a close-up of its own, under which
// the pond goes on being heard.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr int kCanalEstanque = 17;
}

ESCENA(E312FUENTE) {
    return {
        .sonidos = {kSonidoItem, "Audio/quebrar.wav"},
        .bloques = {
            Imagen{.nombre = "quebrada", .archivo = "Graficos/e312quebrada.png", .w = 100, .h = 47, .x = 303.87,
                   .y = 220, .mostrar = es("botellaa", 1)},
            Recoger{.imagen = {.nombre = "sacacorchos", .archivo = "Graficos/e312drill.png", .w = 70, .h = 34,
                               .x = 303.87, .y = 220, .mostrar = es("botellaa", 1)},
                    .bandera = "taladrot", .item = item::sacacorchos, .reclama = true},
            Imagen{.nombre = "botella", .archivo = "Graficos/e312botella.png", .w = 103, .h = 49, .x = 303.87,
                   .y = 211.25, .rotacion = -1, .mostrar = no(es("botellaa", 1))},
            Mecer{.objeto = "botella", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 1000},
            Objetivo{.nombre = "romper", .sobre = "botella", .hecho = "botellaa", .item = item::mazo,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/quebrar.wav"}, Fundir{"botella", 0, 400},
                               Fundir{"quebrada", 1, 400}, Fundir{"sacacorchos", 1, 400}},
                     .rechazo = {MostrarBanda{"A"}}},
            Agua{{.nombre = "EGOTAS1", .x = 290, .y = 210, .rumbo = 0, .escala = 0.5f, .gotas = 5, .espuma = 0}},
            Agua{{.nombre = "EGOTAS2", .x = 250, .y = 210, .rumbo = -7, .escala = 0.4f, .gotas = 5, .espuma = 0}},
            // Played on every visit; still playing when coming back from the painting, it goes on.
            Ambiente{"Audio/SonidoEstanque.wav", kCanalEstanque},
            Banda{.nombre = "A", .clave = "t312a"},
            Zona{.nombre = "pintura", .zona = esquina(-10, 90, 150, 130), .alTocar = {Ir{"E312PINTURA"}}},
            Atras{.destino = "E310GRUTA", .antes = {Parar{kCanalEstanque}}},
        }};
}

// The painting beside the spring pool, close up: the first touch notes clue 1. The pond of the pool is heard on, as
// it was when the painting was approached.

#include "areas/kit/ambiente.h"
#include "areas/kit/banda.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E312PINTURA) {
    return {
        .bloques = {
            seguirAmbiente("Audio/SonidoEstanque.wav", 17),
            Banda{.nombre = "A", .clave = "t312b"},
            Zona{.nombre = "pintura", .sobre = "fondo",
                 .alTocar = {Si{no(bandaMostrada("A")), {Pista{"pista01"}, MostrarBanda{"A"}}}}},
            Atras{.destino = "E312FUENTE"},
        }};
}

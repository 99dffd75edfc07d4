// The left hall behind the sphinx's left door, the right hall's mirror image: a paper note on the floor, the way to
// the left pump room and the way to the left book chamber.

#include "areas/kit/espejo.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E510IZQUIERDA) {
    return {
        .sinFondo = true,
        .sonidos = {kSonidoPapel},
        .bloques = {
            fondoReflejado("Graficos/E507SDERECHA.jpg"),
            // The paper itself opens the note, every time, and lets the touch by.
            Imagen{.nombre = "nota", .archivo = "Graficos/e510nota.png", .w = 88, .h = 39, .x = 244.62, .y = 298.37,
                   .escalaX = -1},
            Zona{.nombre = "leer", .sobre = "nota", .alTocar = {AbrirNota{"POP06"}}},
            Zona{.nombre = "bomba", .zona = esquina(75, 60, 97, 239), .alTocar = {Ir{"E511BOMBAI"}}},
            Zona{.nombre = "camara", .zona = esquina(295, 110, 127, 160), .alTocar = {Ir{"E515CAMARAI"}}},
            Atras{.destino = "E505PUERTAS"},
        }};
}

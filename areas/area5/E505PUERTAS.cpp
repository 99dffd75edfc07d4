// The hall of the two stone doors, with the sphinx between them. A door opens when the hall is entered after a red
// gem has been set in the matching eye of the sphinx: it slides aside once, and from then on stands open and leads
// on, the left to the left hall, the right to the right hall.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr const char* kPiedra = "Audio/MoverPiedra.wav";
}  // namespace

ESCENA(E505PUERTAS) {
    const Cond izquierda = es("gemaic", 1);
    const Cond derecha = es("gemadc", 1);
    return {
        .sonidos = {kPiedra},
        .bloques = {
            Imagen{.nombre = "puertaI", .archivo = "Graficos/e505pizquierda.png", .w = 77, .h = 258, .x = 119.37,
                   .y = 168.62, .mostrar = no(izquierda && es("ptianim", 1))},
            Imagen{.nombre = "puertaD", .archivo = "Graficos/e505pderecha.png", .w = 77, .h = 258, .x = 351.87,
                   .y = 168.62, .mostrar = no(derecha && es("ptdanim", 1))},
            // Above the doors, which slide in beneath them.
            Imagen{.nombre = "abiertaI", .archivo = "Graficos/e505cizquierda.jpg", .w = 77, .h = 267, .x = 194.37,
                   .y = 161.12, .mostrar = izquierda},
            Imagen{.nombre = "abiertaD", .archivo = "Graficos/e505cderecha.jpg", .w = 77, .h = 267, .x = 275.62,
                   .y = 161.12, .mostrar = derecha},
            UnaVez{.cuando = izquierda, .bandera = "ptianim",
                   .pasos = {Mover{.objeto = "puertaI", .x = 197, .escala = 0.9f, .ms = 2000}, Sonido{kPiedra}}},
            UnaVez{.cuando = derecha, .bandera = "ptdanim",
                   .pasos = {Mover{.objeto = "puertaD", .x = 275, .escala = 0.9f, .ms = 2000}, Sonido{kPiedra}}},
            Zona{.nombre = "izquierda", .zona = esquina(88, 12, 103, 297), .vivo = izquierda,
                 .alTocar = {Ir{"E510IZQUIERDA"}}},
            Zona{.nombre = "esfinge", .zona = esquina(190, 40, 100, 160), .alTocar = {Ir{"E506ESFINGE"}}},
            Zona{.nombre = "derecha", .zona = esquina(290, 12, 103, 297), .vivo = derecha,
                 .alTocar = {Ir{"E507DERECHA"}}},
            Atras{.destino = "E504PATIOA"},
        }};
}

// The sunken temple's altar behind a metal grate. The shears cut it open in a burst of bubbles, and the way to the
// altar's chest is open; the shears stay for the red roots of area 4 unless those are cut already.

#include "areas/kit/burbujas.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E320ALTAR) {
    return {
        .sonidos = {kSonidoItem, "Audio/AbrirPuerta.wav", "Audio/PuertaMetalCerrada.wav"},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e320abierto.jpg", .w = 235, .h = 238, .x = 242.37,
                   .y = 150.12, .mostrar = es("cofresa", 1)},
            // Released by the cut only.
            burbujas({.x = 242, .y = 150, .rumbo = 0, .escala = 0.5f, .tasa = 3, .duracion = 1000, .retraso = 500,
                      .bucle = false, .iniciar = false}),
            Banda{.nombre = "A", .clave = "t320a"},
            Objetivo{.nombre = "reja", .zona = esquina(102, 92, 277, 205), .hecho = "cofresa", .item = item::cizalla,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/AbrirPuerta.wav"}, Fundir{"abierto", 1, 500},
                               Vivo{"paso"}, OcultarBanda{"A"}, Si{es("raicest", 1), {Remover{}}, {CerrarBarra{}}},
                               Lanzar{"EBURBUJAS"}},
                     .uso = Uso::enPasos,
                     .rechazo = {Sonido{"Audio/PuertaMetalCerrada.wav"}, MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("cofresa", 0)), {Vivo{"reja", false}}}}},
            // Over the grate, from the cut on.
            Zona{.nombre = "paso", .zona = esquina(102, 92, 277, 205), .vivo = es("cofresa", 1),
                 .alTocar = {Ir{"E321ICOFRE"}}},
            Atras{.destino = "E319ITEMPLO"},
        }};
}

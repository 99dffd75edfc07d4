// The chest chamber of the left temple. The chest opens with one of the five blue keys from the chains of the right
// interior, and only that one; open, it leads inside.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr const char* kAbre = "Audio/AbrirPuerta.wav";
constexpr const char* kCerrada = "Audio/CajaCerrada.wav";
}  // namespace

ESCENA(E522CAMARAI) {
    return {
        .fondo = "Graficos/E522ITEMPLOB.jpg",
        .sonidos = {kSonidoItem, kAbre, kCerrada},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e522abierto.jpg", .w = 227, .h = 115, .x = 238.87,
                   .y = 141.62, .mostrar = es("cofreaa", 1)},
            Banda{.nombre = "A", .clave = "t202a"},
            Banda{.nombre = "B", .clave = "t522a"},
            Objetivo{.nombre = "cofre", .zona = esquina(140, 133, 200, 130), .hecho = "cofreaa",
                     .item = item::llaveAzul4,
                     .exito = {Sonido{kSonidoItem}, Sonido{kAbre}, Fundir{"abierto", 1, 500}, Vivo{"cofre", false},
                               OcultarBanda{"A"}},
                     .rechazo = {Sonido{kCerrada}, MostrarBanda{"A"}},
                     .otras = {{.items = {item::llaveAzul1, item::llaveAzul2, item::llaveAzul3, item::llaveAzul5},
                                .pasos = {MostrarBanda{"B"}}}}},
            // Takes touches as soon as it begins to show.
            Zona{.nombre = "dentro", .sobre = "abierto", .alTocar = {Ir{"E522ICOFRE"}}},
            Atras{.destino = "E521TEMPLOI"},
        }};
}

// The locked right book: its clasp gives way to the small key, and the book opens on its pages. The wooden key does
// not fit; anything else meets the lock.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr const char* kCerrado = "Audio/ArmarioCerrado.wav";
constexpr const char* kSuelta = "Audio/SoltarPagina.wav";
}  // namespace

ESCENA(E514LIBROD) {
    return {
        .fondo = "Graficos/E514LIBRO.jpg",
        .sonidos = {kSonidoItem, kCerrado, kSuelta},
        .bloques = {
            Banda{.nombre = "A", .clave = "t202a"},
            Banda{.nombre = "C", .clave = "t202c", .color = kBlanco},
            Objetivo{.nombre = "cierre", .zona = esquina(46, 115, 389, 94), .hecho = "ldabierto",
                     .item = item::llavePequena,
                     .exito = {Sonido{kSonidoItem}, Sonido{kSuelta}, Ir{.destino = "E517LIBRODA", .remover = true}},
                     .uso = Uso::enPasos,
                     .rechazo = {Sonido{kCerrado}, MostrarBanda{"A"}},
                     .otras = {{.items = {item::llaveMadera}, .pasos = {MostrarBanda{"C"}}}}},
            Atras{.destino = "E513CAMARAD"},
        }};
}

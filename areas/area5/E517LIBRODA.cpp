// The open right book. Its pages look blank: the blue lenses show one hidden writing, the red lenses the other, and
// each notes its clue the first time. The lenses stay selected, so the player can switch between the two.

#include "areas/kit/espejo.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

Pasos revelar(const char* pista, const char* mostrar, const char* ocultar) {
    return {Pista{pista}, Sonido{kSonidoItem}, Fundir{mostrar, 1, 1000}, Fundir{ocultar, 0, 1000}};
}

}  // namespace

ESCENA(E517LIBRODA) {
    return {
        .sinFondo = true,
        .sonidos = {kSonidoItem},
        .bloques = {
            fondoReflejado("Graficos/E517LIBRO.jpg"),
            Imagen{.nombre = "azul", .archivo = "Graficos/e517azul.png", .w = 298, .h = 70, .x = 225, .y = 70,
                   .mostrar = nunca()},
            Imagen{.nombre = "rojo", .archivo = "Graficos/e517rojo.png", .w = 293, .h = 70, .x = 265, .y = 160,
                   .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t517a"},
            Objetivo{.nombre = "paginas", .zona = esquina(90, 10, 320, 250), .item = item::lentesAzules,
                     .exito = revelar("pista14", "azul", "rojo"),
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {{.items = {item::lentesRojas}, .pasos = revelar("pista15", "rojo", "azul")}}},
            Atras{.destino = "E513CAMARAD"},
        }};
}

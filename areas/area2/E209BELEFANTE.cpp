// Close-up of the socket in the elephant's head. The blue orb from the stele fits it: the ground shakes, the water
// stops, the waterfall's roar dies away, and the elephant is shown again by itself.

#include "areas/kit/ambiente.h"
#include "areas/kit/kit.h"
#include "engine/Audio.h"

using namespace selva::kit;

namespace {

constexpr int kCanalCascada = 18;

}  // namespace

ESCENA(E209BELEFANTE) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/stemblor.wav"},
        .bloques = {
            // In its socket once set, also when the close-up is entered again.
            Imagen{.nombre = "orbe", .archivo = "Graficos/e209orbe.png", .w = 113, .h = 118, .x = 282, .y = 116.87,
                   .mostrar = es("orbeazulc", 1)},
            seguirAmbiente("Audio/cascada.wav", kCanalCascada),
            Banda{.nombre = "A", .clave = "t104a", .opacidad = 0.7f},
            Objetivo{.nombre = "zocalo", .zona = esquina(220, 20, 140, 140), .hecho = "orbeazulc",
                     .item = item::orbeAzul,
                     .exito = {Hacer{[](Escena&) { eng::audio().fadeOut(kCanalCascada, 2500); }},
                               Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Sonido{"Audio/stemblor.wav"},
                               Fundir{"orbe", 1, 100}, Vivo{"zocalo", false}, Fijar{"orbeazulc"}, Remover{},
                               Sacudida{.d = 25, .veces = 11}, Esperar{2000, {Ir{"E209ELEFANTE"}}}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E209ELEFANTE"},
        }};
}

// The lookout at the top of the great tree, with fog drifting in from the left: the telescope of the sphinx temples
// is mounted here and then shows its view.

#include <array>
#include <string>

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// Puffs that fade in and drift slowly right, turning, fully opaque until their long life ends.
eng::ParticleType niebla() {
    return {.pictures = {"Graficos/smoke_whispery_bright.png"}, .width = 64, .height = 64,
            .speed = 5, .speedVariation = 5, .spread = 10, .rotation = 1, .rotationVariation = 359,
            .rotationAddsHeading = true, .turnSpeed = 20,
            .alpha = 0, .fadeInSpeed = 0.7f, .fadeOutSpeed = 0.2f, .fadeOutDelay = 50000,
            .scale = 0.75f, .scaleVariation = 0.75f, .lifetime = 50000};
}

struct Banco {
    float x, y, escala, tasa;
    double duracion;
};

constexpr std::array<Banco, 3> kBancos = {{{20, 205, 0.8f, 5, 1500}, {110, 190, 0.7f, 4, 1000}, {220, 200, 0.9f, 6, 1000}}};

void crearNiebla(Escena& e, eng::Group& g) {
    for (std::size_t i = 0; i < kBancos.size(); ++i) {
        const Banco& b = kBancos[i];
        emisor(e.pantalla(), g, "ENIEBLA" + std::to_string(i + 1),
               {.x = b.x, .y = b.y, .heading = 90, .shape = eng::EmissionShape::line, .radius = 10, .scale = b.escala},
               {{"Fog", niebla(), b.tasa, b.duracion}});
    }
}

}  // namespace

ESCENA(E411MIRADOR) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
        .bloques = {
            Imagen{.nombre = "telescopio", .archivo = "Graficos/e411telescopio.png", .w = 144, .h = 108, .x = 363.62,
                   .y = 108.62, .mostrar = es("telescopioc", 1)},
            Zona{.nombre = "vista", .sobre = "telescopio", .alTocar = {Ir{"E411PISTA"}}},
            Efecto{crearNiebla},
            Banda{.nombre = "A", .clave = "t411a"},
            // Above the telescope, but it lets every touch by: once mounted, the telescope takes them.
            Objetivo{.nombre = "soporte", .zona = esquina(78, 20, 341, 236), .hecho = "telescopioc",
                     .item = item::telescopio,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"telescopio", 1, 500},
                               OcultarBanda{"A"}},
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E410GRADAS"},
        }};
}

// The lookout at the top of the great tree, with fog drifting in from the left: the telescope of the sphinx temples
// is mounted here and then shows its view.

#include <array>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// Puffs that fade in and drift slowly right, turning, fully opaque until their long life ends.
eng::ParticleType niebla() {
    eng::ParticleType t;
    t.pictures = {"Graficos/smoke_whispery_bright.png"};
    t.width = 64;
    t.height = 64;
    t.spread = 10;
    t.speed = 5;
    t.speedVariation = 5;
    t.rotation = 1;
    t.rotationVariation = 359;
    t.rotationAddsHeading = true;
    t.turnSpeed = 20;
    t.alpha = 0;
    t.fadeInSpeed = 0.7f;
    t.fadeOutSpeed = 0.2f;
    t.fadeOutDelay = 50000;
    t.scale = 0.75f;
    t.scaleVariation = 0.75f;
    t.lifetime = 50000;
    return t;
}

struct Banco {
    float x, y, escala, tasa;
    double duracion;
};

constexpr std::array<Banco, 3> kBancos = {{{20, 205, 0.8f, 5, 1500}, {110, 190, 0.7f, 4, 1000}, {220, 200, 0.9f, 6, 1000}}};

void crearNiebla(Escena& e, eng::Group& g) {
    auto& p = eng::particles();
    p.defineType("Fog", niebla());
    for (std::size_t i = 0; i < kBancos.size(); ++i) {
        const Banco& b = kBancos[i];
        const std::string nombre = "ENIEBLA" + std::to_string(i + 1);
        eng::EmitterOptions o;
        o.x = b.x;
        o.y = b.y;
        o.heading = 90;
        o.shape = eng::EmissionShape::line;
        o.radius = 10;
        o.scale = b.escala;
        e.pantalla().emitter(nombre, g, o);
        p.attach(nombre, "Fog", b.tasa, b.duracion, 0);
        p.start(nombre);
    }
    p.startUpdates();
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
            Objetivo{.nombre = "soporte", .zona = esquina(78, 20, 341, 236), .hecho = "telescopioc", .item = item::telescopio,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"telescopio", 1, 500},
                               OcultarBanda{"A"}},
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E410GRADAS"},
        }};
}

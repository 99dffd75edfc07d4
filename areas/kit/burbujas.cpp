#include "areas/kit/burbujas.h"

#include <utility>

#include "areas/kit/escena.h"
#include "engine/Particles.h"

namespace selva::kit {

namespace {

eng::ParticleType burbuja() {
    eng::ParticleType t;
    t.pictures = {"Graficos/bubble.png"};
    t.width = 64;
    t.height = 64;
    t.blend = eng::Blend::screen;
    t.speed = 100;
    t.speedVariation = 25;
    t.speedChange = -1;   // slows to about a third each second
    t.weight = -0.15f;    // pulled upwards
    t.spread = 50;
    t.alpha = 0;
    t.alphaVariation = 0.1f;
    t.fadeInSpeed = 0.3f;
    t.fadeOutDelay = 1500;
    t.fadeOutSpeed = 0.5f;
    t.scale = 0.3f;
    t.scaleVariation = 0.2f;
    t.scaleSpeed = 0.5f;
    t.lifetime = 2500;
    t.killOutsideScreen = false;
    return t;
}

}  // namespace

void burbujas(eng::Context& ctx, eng::Group& grupo, const Burbujas& b) {
    eng::EmitterOptions o;
    o.x = b.x;
    o.y = b.y;
    o.heading = b.rumbo;
    o.loop = b.bucle;
    o.shape = eng::EmissionShape::ring;
    o.radius = 50;
    o.scale = b.escala;
    ctx.emitter(b.nombre, grupo, o);
    auto& p = eng::particles();
    p.defineType("Bubbles", burbuja());
    p.attach(b.nombre, "Bubbles", b.tasa, b.duracion, b.retraso);
    if (!b.iniciar) return;
    p.start(b.nombre);
    p.startUpdates();
}

Bloque burbujas(Burbujas b) {
    return Efecto{[b = std::move(b)](Escena& e, eng::Group& g) { burbujas(e.pantalla(), g, b); }};
}

}  // namespace selva::kit

#include "areas/kit/llama.h"

#include "engine/Particles.h"

namespace selva::kit {

namespace {

// Both kinds are emitted without pause: the emitter starts again at once when their period ends.
constexpr double kPeriodo = 9999;

eng::ParticleType fuego() {
    eng::ParticleType t;
    t.pictures = {"Graficos/flame12.png", "Graficos/flame13.png", "Graficos/flame14.png", "Graficos/flame15.png",
                  "Graficos/flame8.png"};
    t.width = 64;
    t.height = 128;
    t.blend = eng::Blend::additive;
    t.color = {255, 255, 255, 255};
    t.colorChangeR = -50;
    t.colorChangeG = -100;
    t.colorChangeB = -125;
    t.speed = 200;
    t.weight = -0.3f;
    t.alpha = 0;
    t.fadeInSpeed = 3.5f;
    t.fadeOutDelay = 500;
    t.fadeOutSpeed = 3;
    t.scale = 0.5f;
    t.scaleVariation = 0.3f;
    t.scaleSpeed = 3;
    t.lifetime = 6000;
    return t;
}

eng::ParticleType humo() {
    eng::ParticleType t;
    t.pictures = {"Graficos/smoke4.png", "Graficos/smoke5.png"};
    t.width = 128;
    t.height = 128;
    t.blend = eng::Blend::screen;
    t.speed = 50;
    t.weight = -0.1f;
    t.rotation = 1;
    t.rotationVariation = 360;  // with whole degrees: 1 to 360
    t.wholeRotation = true;
    t.turnSpeed = 15;
    t.alpha = 0;
    t.fadeInSpeed = 0.3f;
    t.fadeOutDelay = 1400;
    t.fadeOutSpeed = 1.5f;
    t.scale = 0.2f;
    t.scaleVariation = 0.5f;
    t.scaleSpeed = 1;
    t.lifetime = 4000;
    return t;
}

}  // namespace

void llama(eng::Context& ctx, eng::Group& grupo, const Llama& l, bool encendida) {
    auto& p = eng::particles();
    p.defineType("llama", fuego());
    p.defineType("llamahumo", humo());
    eng::EmitterOptions o;
    o.x = l.x;
    o.y = l.y;
    o.heading = 0;
    o.loop = true;
    o.shape = eng::EmissionShape::point;
    o.scale = l.escala;
    ctx.emitter(l.nombre, grupo, o);
    p.attach(l.nombre, "llama", 5, kPeriodo, 0);
    p.attach(l.nombre, "llamahumo", 6, kPeriodo, 0);
    if (encendida) prenderLlama(l.nombre);
}

void prenderLlama(const std::string& nombre) {
    auto& p = eng::particles();
    if (!p.emitter(nombre)) return;  // cleared by a screen change in the same touch
    p.start(nombre);
    p.startUpdates();
}

void apagarLlama(const std::string& nombre) { eng::particles().stop(nombre); }

}  // namespace selva::kit

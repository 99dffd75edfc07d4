#include "areas/kit/motas.h"

#include "engine/Particles.h"

namespace selva::kit {

namespace {

eng::ParticleType mota() {
    eng::ParticleType t;
    t.pictures = {"Graficos/particula.png"};
    t.width = 20;
    t.height = 20;
    t.blend = eng::Blend::additive;
    t.speed = 5;
    t.speedVariation = 10;
    t.speedChange = -10;
    t.weight = -0.08f;  // the motes drift upwards
    t.spread = 200;
    t.rotation = 90;
    t.rotationVariation = 90;
    t.alpha = 0;
    t.alphaVariation = 0.3f;
    t.fadeInSpeed = 3;
    t.fadeOutDelay = 8000;
    t.fadeOutSpeed = 0.5f;
    t.scale = 0.4f;
    t.scaleVariation = 0.6f;
    t.lifetime = 10000;
    t.killOutsideScreen = true;
    return t;
}

}  // namespace

void motas(eng::Context& ctx, eng::Group& grupo, float tasa) {
    const char* nombre = "EMOTAS";
    eng::EmitterOptions o;
    o.x = 240;
    o.y = 160;
    o.heading = 0;
    o.loop = true;
    o.shape = eng::EmissionShape::disc;
    o.radius = 500;
    ctx.emitter(nombre, grupo, o);
    auto& p = eng::particles();
    p.defineType("motas", mota());
    p.attach(nombre, "motas", tasa, 99999, 0);
    p.start(nombre);
    p.startUpdates();
}

}  // namespace selva::kit

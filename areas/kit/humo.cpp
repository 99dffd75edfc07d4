#include "areas/kit/humo.h"

#include "engine/Particles.h"

namespace selva::kit {

void prepararHumo(eng::Context& ctx, eng::Group& grupo, const Humo& h) {
    eng::ParticleType humo;
    humo.pictures = {"Graficos/smoke4.png"};
    humo.width = 256;
    humo.height = 256;
    humo.blend = eng::Blend::screen;
    humo.speed = 50;
    humo.speedVariation = 25;
    humo.speedChange = -0.5f;
    humo.weight = -0.03f;
    humo.rotation = 0;
    humo.rotationVariation = 360;
    humo.wholeRotation = true;
    humo.turnSpeed = 30;
    humo.alpha = 0;
    humo.fadeInSpeed = 1.2f;
    humo.fadeOutDelay = 500;
    humo.fadeOutSpeed = 0.5f;
    humo.scale = 0.05f;
    humo.scaleVariation = 0.75f;
    humo.scaleSpeed = 0.64f;
    humo.scaleOutDelay = 2000;
    humo.scaleOutSpeed = -0.01f;
    humo.lifetime = 4000;
    humo.killOutsideScreen = true;

    auto& p = eng::particles();
    p.defineType("humo", humo);
    eng::EmitterOptions o;
    o.x = h.x;
    o.y = h.y;
    o.heading = 0;
    o.loop = false;
    o.shape = eng::EmissionShape::point;
    o.scale = h.escala;
    ctx.emitter(h.nombre, grupo, o);
    p.attach(h.nombre, "humo", h.tasa, h.duracion, h.retraso);
}

}  // namespace selva::kit

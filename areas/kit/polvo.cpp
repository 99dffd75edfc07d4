#include "areas/kit/polvo.h"

#include "engine/Particles.h"

namespace selva::kit {

void polvoMina(eng::Context& ctx, eng::Group& grupo) {
    eng::ParticleType polvo;
    polvo.pictures = {"Graficos/polvov2.png"};
    polvo.width = 64;
    polvo.height = 64;
    polvo.spread = 10;
    // A negative variation: each speck starts moving against the heading, up to 50 units a second upwards.
    polvo.speed = 0;
    polvo.speedVariation = -50;
    polvo.weight = 0.05f;
    polvo.rotation = 1;
    polvo.rotationVariation = 359;
    polvo.turnSpeed = 5;
    polvo.alpha = 0.6f;
    polvo.fadeInSpeed = 1.5f;
    polvo.fadeOutDelay = 1000;
    polvo.fadeOutSpeed = 0.5f;
    polvo.scale = 0.7f;
    polvo.scaleVariation = 1;
    polvo.scaleSpeed = 1;
    polvo.scaleOutDelay = 500;
    polvo.scaleOutSpeed = 0.01f;
    polvo.lifetime = 5000;

    auto& p = eng::particles();
    p.defineType("polvo", polvo);
    eng::EmitterOptions o;
    o.x = 240;
    o.y = -20;
    o.heading = 180;
    o.loop = false;
    o.shape = eng::EmissionShape::line;
    o.radius = 300;
    ctx.emitter("EPOLVO", grupo, o);
    p.attach("EPOLVO", "polvo", 0.5f, 99999, 0);
    p.start("EPOLVO");
    p.startUpdates();
}

}  // namespace selva::kit

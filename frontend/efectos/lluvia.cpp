#include "frontend/efectos/lluvia.h"

#include <string>

namespace selva::efectos {

eng::EmitterPtr lluvia(eng::Context& c, eng::Group& capa) {
    const std::string nombre = "Elluvia";
    eng::EmitterOptions o;
    o.x = 240;
    o.y = 20;
    o.heading = 0;  // straight up: the drops are thrown up and fall back under their weight
    o.loop = true;
    o.shape = eng::EmissionShape::line;  // x -160 to 640
    o.radius = 400;
    o.showMarker = false;
    auto emisor = c.emitter(nombre, capa, o);

    eng::ParticleType t;
    t.pictures = {"Graficos/Eflluvia.png"};
    t.width = 8;
    t.height = 32;
    t.anchorX = 4.f / 8.f;  // the drop's tail end
    t.anchorY = 1;
    t.blend = eng::Blend::normal;
    t.speed = 0;
    t.speedVariation = 100;
    t.spread = 80;
    t.weight = 0.8f;
    t.alignToMotion = true;
    t.alpha = 0;
    t.fadeInSpeed = 3;
    t.fadeOutSpeed = 0.75f;
    t.fadeOutDelay = 500;
    t.scale = 0.3f;
    t.scaleVariation = 0.3f;
    t.lifetime = 1500;
    t.killOutsideScreen = true;

    auto& p = eng::particles();
    p.defineType("lluvia", t);
    p.attach(nombre, "lluvia", 50, 99999, 0);
    p.start(nombre);
    return emisor;
}

}  // namespace selva::efectos

/*
 * Creates the rain emitter, describes its single kind of drop, then defines, attaches and starts
 * it in that order. The drops share one type, so their variety comes from the variation and spread
 * settings alone.
 */
#include "frontend/efectos/lluvia.h"

#include <string>

namespace selva::efectos {

eng::EmitterPtr lluvia(eng::Context& c, eng::Group& capa) {
    const std::string nombre = "Elluvia";
    eng::EmitterOptions o{.x = 240,
                          .y = 20,
                          .heading = 0,  // straight up: the drops are thrown up and fall back under their weight
                          .loop = true,
                          .shape = eng::EmissionShape::line,  // x -160 to 640
                          .radius = 400,
                          .showMarker = false};
    auto emisor = c.emitter(nombre, capa, o);

    // Drops start invisible and fade in. The weight outdoes the throw quickly: at 0.8 times 980
    // units/s², a drop sent straight up at 100 units/s turns after about 0.13 s, some 6 units
    // higher.
    eng::ParticleType t{.pictures = {"Graficos/Eflluvia.png"},
                        .width = 8,
                        .height = 32,
                        .anchorX = 4.f / 8.f,  // the drop's tail end
                        .anchorY = 1,
                        .blend = eng::Blend::normal,
                        .speed = 0,
                        .speedVariation = 100,
                        .weight = 0.8f,
                        .spread = 80,
                        .alignToMotion = true,
                        .alpha = 0,
                        .fadeInSpeed = 3,
                        .fadeOutSpeed = 0.75f,
                        .fadeOutDelay = 500,
                        .scale = 0.3f,
                        .scaleVariation = 0.3f,
                        .lifetime = 1500,
                        .killOutsideScreen = true};

    auto& p = eng::particles();
    p.defineType("lluvia", t);
    // Both names are keys: the emitter's created above and the type's defined one line earlier.
    p.attach(nombre, "lluvia", 50, 99999, 0);
    p.start(nombre);
    return emisor;
}

}  // namespace selva::efectos

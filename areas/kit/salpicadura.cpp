#include "areas/kit/salpicadura.h"

#include "engine/Particles.h"

namespace selva::kit {

namespace {

eng::ParticleType gotas(bool estrecha, double desvanecer) {
    eng::ParticleType t;
    t.pictures = {"Graficos/drops.png"};
    t.width = estrecha ? 32 : 40;
    t.height = 32;
    t.speed = 250;
    t.speedVariation = 50;
    t.speedChange = -1.5f;
    t.spread = 30;
    t.weight = 0.4f;
    t.alpha = 0;
    t.fadeInSpeed = 1.5f;
    t.fadeOutDelay = desvanecer >= 0 ? desvanecer : 500;
    t.fadeOutSpeed = 1.75f;
    t.scale = 0.01f;
    t.scaleVariation = 1.5f;
    t.scaleSpeed = 3;
    t.lifetime = 1000;
    return t;
}

eng::ParticleType espuma(bool estrecha, double desvanecer) {
    eng::ParticleType t;
    t.pictures = {"Graficos/foam.png"};
    t.width = estrecha ? 64 : 78;
    t.height = 64;
    // The foam's pivot is given far beyond its bottom edge; it is held at the bottom edge, so that the patch grows
    // upwards from where it is born instead of being drawn a screen's height away from it.
    t.anchorY = 1;
    t.speed = 50;
    t.speedVariation = 10;
    t.speedChange = -1.5f;
    t.spread = 10;
    t.weight = 0;
    t.alpha = 0;
    t.fadeInSpeed = 2.5f;
    t.fadeOutDelay = desvanecer >= 0 ? desvanecer : 350;
    t.fadeOutSpeed = 1.75f;
    t.scale = 0.005f;
    t.scaleVariation = 1.5f;
    t.scaleSpeed = 4;
    t.lifetime = 1000;
    return t;
}

}  // namespace

void salpicadura(eng::Context& ctx, eng::Group& grupo, const Salpicadura& s) {
    auto& p = eng::particles();
    // Each variant is a kind of its own: kinds are shared by name across the emitters of a screen.
    // Appended piece by piece: a literal put before a temporary string makes GCC 12 at -O3 warn falsely of overlap.
    std::string sufijo = s.estrecha ? "E" : "";
    if (s.desvanecerGotas >= 0) sufijo.append("g").append(std::to_string(static_cast<int>(s.desvanecerGotas)));
    if (s.desvanecerEspuma >= 0) sufijo.append("e").append(std::to_string(static_cast<int>(s.desvanecerEspuma)));
    const std::string tipoGotas = "drops" + sufijo, tipoEspuma = "foam" + sufijo;

    eng::EmitterOptions o;
    o.x = s.x;
    o.y = s.y;
    o.heading = s.rumbo;
    o.loop = true;
    o.shape = eng::EmissionShape::line;
    o.radius = s.estrecha ? 25 : 30;
    o.scale = s.escala;
    ctx.emitter(s.nombre, grupo, o);
    if (s.gotas > 0) {
        p.defineType(tipoGotas, gotas(s.estrecha, s.desvanecerGotas));
        p.attach(s.nombre, tipoGotas, s.gotas, s.duracion, s.retraso);
    }
    if (s.espuma > 0) {
        p.defineType(tipoEspuma, espuma(s.estrecha, s.desvanecerEspuma));
        p.attach(s.nombre, tipoEspuma, s.espuma, s.duracion, s.retraso);
    }
    p.start(s.nombre);
    p.startUpdates();
}

}  // namespace selva::kit

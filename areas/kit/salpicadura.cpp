#include "areas/kit/salpicadura.h"

#include "areas/kit/particulas.h"
#include "engine/Particles.h"

namespace selva::kit {

namespace {

eng::ParticleType gotas(bool estrecha, double desvanecer) {
    return {.pictures = {"Graficos/drops.png"},
            .width = estrecha ? 32.f : 40.f,
            .height = 32,
            .speed = 250,
            .speedVariation = 50,
            .speedChange = -1.5f,
            .weight = 0.4f,
            .spread = 30,
            .alpha = 0,
            .fadeInSpeed = 1.5f,
            .fadeOutSpeed = 1.75f,
            .fadeOutDelay = desvanecer >= 0 ? desvanecer : 500,
            .scale = 0.01f,
            .scaleVariation = 1.5f,
            .scaleSpeed = 3,
            .lifetime = 1000};
}

eng::ParticleType espuma(bool estrecha, double desvanecer) {
    return {.pictures = {"Graficos/foam.png"},
            .width = estrecha ? 64.f : 78.f,
            .height = 64,
            // The foam's pivot is given far beyond its bottom edge; it is held at the bottom edge, so that the patch
            // grows upwards from where it is born instead of being drawn a screen's height away from it.
            .anchorY = 1,
            .speed = 50,
            .speedVariation = 10,
            .speedChange = -1.5f,
            .weight = 0,
            .spread = 10,
            .alpha = 0,
            .fadeInSpeed = 2.5f,
            .fadeOutSpeed = 1.75f,
            .fadeOutDelay = desvanecer >= 0 ? desvanecer : 350,
            .scale = 0.005f,
            .scaleVariation = 1.5f,
            .scaleSpeed = 4,
            .lifetime = 1000};
}

}  // namespace

void salpicadura(eng::Context& ctx, eng::Group& grupo, const Salpicadura& s) {
    // Each variant is a kind of its own: kinds are shared by name across the emitters of a screen.
    // Appended piece by piece: a literal put before a temporary string makes GCC 12 at -O3 warn falsely of overlap.
    std::string sufijo = s.estrecha ? "E" : "";
    if (s.desvanecerGotas >= 0) sufijo.append("g").append(std::to_string(static_cast<int>(s.desvanecerGotas)));
    if (s.desvanecerEspuma >= 0) sufijo.append("e").append(std::to_string(static_cast<int>(s.desvanecerEspuma)));
    const std::string tipoGotas = "drops" + sufijo, tipoEspuma = "foam" + sufijo;

    std::vector<Emision> tabla;
    if (s.gotas > 0) tabla.push_back({tipoGotas, gotas(s.estrecha, s.desvanecerGotas), s.gotas, s.duracion, s.retraso});
    if (s.espuma > 0)
        tabla.push_back({tipoEspuma, espuma(s.estrecha, s.desvanecerEspuma), s.espuma, s.duracion, s.retraso});
    emisor(ctx, grupo, s.nombre,
           {.x = s.x,
            .y = s.y,
            .heading = s.rumbo,
            .loop = true,
            .shape = eng::EmissionShape::line,
            .radius = s.estrecha ? 25.f : 30.f,
            .scale = s.escala},
           tabla);
}

}  // namespace selva::kit

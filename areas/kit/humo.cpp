/*
 * Prepares a smoke puff: it describes one kind of cloud and hands it to emisor with the screen's
 * position, scale and timing. The emitter does not loop and is left unstarted, so a later launch
 * gives a single burst.
 */
#include "areas/kit/humo.h"

#include "areas/kit/particulas.h"
#include "engine/Particles.h"

namespace selva::kit {

void prepararHumo(eng::Context& ctx, eng::Group& grupo, const Humo& h) {
    // Clouds start at opacity 0 and fade in while growing; the negative weight lifts them. At the
    // default emitter scale a 256-pixel picture starts at 256 x 0.05 x 0.35, about 4.5 pixels,
    // before variation.
    const eng::ParticleType humo{.pictures = {"Graficos/smoke4.png"},
                                 .width = 256,
                                 .height = 256,
                                 .blend = eng::Blend::screen,
                                 .speed = 50,
                                 .speedVariation = 25,
                                 .speedChange = -0.5f,
                                 .weight = -0.03f,
                                 .rotation = 0,
                                 .rotationVariation = 360,
                                 .wholeRotation = true,
                                 .turnSpeed = 30,
                                 .alpha = 0,
                                 .fadeInSpeed = 1.2f,
                                 .fadeOutSpeed = 0.5f,
                                 .fadeOutDelay = 500,
                                 .scale = 0.05f,
                                 .scaleVariation = 0.75f,
                                 .scaleSpeed = 0.64f,
                                 .scaleOutSpeed = -0.01f,
                                 .scaleOutDelay = 2000,
                                 .lifetime = 4000,
                                 .killOutsideScreen = true};
    // Puffs share the kind name "humo", each defining it with the same values. The default 4 a
    // second for 1000 ms gives about 4 clouds.
    emisor(ctx, grupo, h.nombre,
           {.x = h.x, .y = h.y, .heading = 0, .loop = false, .shape = eng::EmissionShape::point, .scale = h.escala},
           {{"humo", humo, h.tasa, h.duracion, h.retraso}}, false);
}

}  // namespace selva::kit

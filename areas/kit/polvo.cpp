/*
 * Sets up and starts the falling dust of the mine screens by handing one fixed particle kind and
 * one line-shaped emitter to the shared emisor helper.
 */
#include "areas/kit/polvo.h"

#include "areas/kit/particulas.h"
#include "engine/Particles.h"

namespace selva::kit {

void polvoMina(eng::Context& ctx, eng::Group& grupo) {
    // A speck begins to fade at the age of 1000 ms, long before its lifetime of 5000 ms is over,
    // so the fade and not the lifetime shapes how it disappears.
    const eng::ParticleType polvo{.pictures = {"Graficos/polvov2.png"},
                                  .width = 64,
                                  .height = 64,
                                  // A negative variation: each speck starts moving against the heading, up to 50 units
                                  // a second upwards.
                                  .speed = 0,
                                  .speedVariation = -50,
                                  .weight = 0.05f,
                                  .spread = 10,
                                  .rotation = 1,
                                  .rotationVariation = 359,
                                  .turnSpeed = 5,
                                  .alpha = 0.6f,
                                  .fadeInSpeed = 1.5f,
                                  .fadeOutSpeed = 0.5f,
                                  .fadeOutDelay = 1000,
                                  .scale = 0.7f,
                                  .scaleVariation = 1,
                                  .scaleSpeed = 1,
                                  .scaleOutSpeed = 0.01f,
                                  .scaleOutDelay = 500,
                                  .lifetime = 5000};
    // Heading 180 points straight down. The rate of 0.5 means one speck every two seconds. Kinds
    // are shared by name across a screen's emitters, so "polvo" must not stand for other settings
    // there.
    emisor(ctx, grupo, "EPOLVO",
           {.x = 240, .y = -20, .heading = 180, .loop = false, .shape = eng::EmissionShape::line, .radius = 300},
           {{"polvo", polvo, 0.5f}});
}

}  // namespace selva::kit

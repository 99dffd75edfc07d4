/*
 * Fills the screen with drifting specks of light: one kind of mote, given off by a looping emitter
 * that starts at once and lasts as long as its screen. The scene chooses only the rate.
 */
#include "areas/kit/motas.h"

#include "areas/kit/particulas.h"
#include "engine/Particles.h"

namespace selva::kit {

namespace {

eng::ParticleType mota() {
    return {.pictures = {"Graficos/particula.png"},
            .width = 20,
            .height = 20,
            .blend = eng::Blend::additive,
            .speed = 5,
            .speedVariation = 10,
            .speedChange = -10,
            .weight = -0.08f,  // the motes drift upwards
            .spread = 200,
            .rotation = 90,
            .rotationVariation = 90,
            .alpha = 0,
            .alphaVariation = 0.3f,
            .fadeInSpeed = 3,
            .fadeOutSpeed = 0.5f,
            .fadeOutDelay = 8000,
            .scale = 0.4f,
            .scaleVariation = 0.6f,
            .lifetime = 10000,
            .killOutsideScreen = true};
}

}  // namespace

void motas(eng::Context& ctx, eng::Group& grupo, float tasa) {
    // Motes are born anywhere in the disc. Its radius of 500 reaches well past the corners of a
    // 568 x 384 background, about 343 from the centre; killOutsideScreen drops those that fall
    // outside.
    emisor(ctx, grupo, "EMOTAS",
           {.x = 240, .y = 160, .heading = 0, .loop = true, .shape = eng::EmissionShape::disc, .radius = 500},
           {{"motas", mota(), tasa}});
}

}  // namespace selva::kit

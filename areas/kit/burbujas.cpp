/*
 * Emits bubbles from a ring, with a fixed preset for how they look and move, while the caller's
 * record gives the place, heading, rate and timing.
 */
#include "areas/kit/burbujas.h"

#include <utility>

#include "areas/kit/escena.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

namespace selva::kit {

namespace {

// Leaving the screen does not end a bubble, as killOutsideScreen is false; its lifetime bounds it
// instead.
eng::ParticleType burbuja() {
    return {.pictures = {"Graficos/bubble.png"},
            .width = 64,
            .height = 64,
            .blend = eng::Blend::screen,
            .speed = 100,
            .speedVariation = 25,
            .speedChange = -1,  // slows to about a third each second
            .weight = -0.15f,   // pulled upwards
            .spread = 50,
            .alpha = 0,
            .alphaVariation = 0.1f,
            .fadeInSpeed = 0.3f,
            .fadeOutSpeed = 0.5f,
            .fadeOutDelay = 1500,
            .scale = 0.3f,
            .scaleVariation = 0.2f,
            .scaleSpeed = 0.5f,
            .lifetime = 2500,
            .killOutsideScreen = false};
}

}  // namespace

void burbujas(eng::Context& ctx, eng::Group& grupo, const Burbujas& b) {
    emisor(ctx, grupo, b.nombre,
           {.x = b.x,
            .y = b.y,
            .heading = b.rumbo,
            .loop = b.bucle,
            .shape = eng::EmissionShape::ring,
            .radius = 50,
            .scale = b.escala},
           {{"Bubbles", burbuja(), b.tasa, b.duracion, b.retraso}}, b.iniciar);
}

Bloque burbujas(Burbujas b) {
    // The lambda keeps its own copy of the record, so the block can be built after the caller's is
    // gone. Its two extra arguments select the overload above, not this one again.
    return Efecto{[b = std::move(b)](Escena& e, eng::Group& g) { burbujas(e.pantalla(), g, b); }};
}

}  // namespace selva::kit

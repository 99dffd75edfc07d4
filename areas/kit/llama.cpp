/*
 * Makes a torch from one looping emitter that gives off flames and smoke together, and lights or
 * puts it out by name. llama only prepares the emitter through emisor; lighting goes through
 * prenderLlama, whether at creation or later, so both ways share the same check and start.
 */
#include "areas/kit/llama.h"

#include "areas/kit/particulas.h"
#include "engine/Particles.h"

namespace selva::kit {

namespace {

// Both kinds are emitted without pause: the emitter starts again at once when their period ends.
constexpr double kPeriodo = 9999;

// Blue and green drop faster than red, which turns the white flame reddish: by the time red has
// lost 50, the colour is 205, 155, 130.
eng::ParticleType fuego() {
    return {.pictures = {"Graficos/flame12.png", "Graficos/flame13.png", "Graficos/flame14.png", "Graficos/flame15.png",
                         "Graficos/flame8.png"},
            .width = 64,
            .height = 128,
            .blend = eng::Blend::additive,
            .color = {255, 255, 255, 255},
            .colorChangeR = -50,
            .colorChangeG = -100,
            .colorChangeB = -125,
            .speed = 200,
            .weight = -0.3f,
            .alpha = 0,
            .fadeInSpeed = 3.5f,
            .fadeOutSpeed = 3,
            .fadeOutDelay = 500,
            .scale = 0.5f,
            .scaleVariation = 0.3f,
            .scaleSpeed = 3,
            .lifetime = 6000};
}

// The smoke fades in far more slowly than the flame (0.3 against 3.5), so it shows mostly above
// the fire.
eng::ParticleType humo() {
    return {.pictures = {"Graficos/smoke4.png", "Graficos/smoke5.png"},
            .width = 128,
            .height = 128,
            .blend = eng::Blend::screen,
            .speed = 50,
            .weight = -0.1f,
            .rotation = 1,
            .rotationVariation = 360,  // with whole degrees: 1 to 360
            .wholeRotation = true,
            .turnSpeed = 15,
            .alpha = 0,
            .fadeInSpeed = 0.3f,
            .fadeOutSpeed = 1.5f,
            .fadeOutDelay = 1400,
            .scale = 0.2f,
            .scaleVariation = 0.5f,
            .scaleSpeed = 1,
            .lifetime = 4000};
}

}  // namespace

// Torches on one screen share the two kinds, defined alike each time, but need different emitter
// names, since lighting and putting out go by name. The smoke kind is "llamahumo", apart from the
// "humo" of the smoke puffs, so neither definition replaces the other.
void llama(eng::Context& ctx, eng::Group& grupo, const Llama& l, bool encendida) {
    emisor(ctx, grupo, l.nombre,
           {.x = l.x, .y = l.y, .heading = 0, .loop = true, .shape = eng::EmissionShape::point, .scale = l.escala},
           {{"llama", fuego(), 5, kPeriodo}, {"llamahumo", humo(), 6, kPeriodo}}, false);
    if (encendida) prenderLlama(l.nombre);
}

void prenderLlama(const std::string& nombre) {
    auto& p = eng::particles();
    if (!p.emitter(nombre)) return;  // cleared by a screen change in the same touch
    p.start(nombre);
}

void apagarLlama(const std::string& nombre) { eng::particles().stop(nombre); }

}  // namespace selva::kit

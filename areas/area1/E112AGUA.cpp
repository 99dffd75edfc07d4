// The hot pool: steaming water that shimmers in a loop of three pictures, the anchor at its edge, and the way down
// to the pool's bottom.

#include "areas/kit/kit.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// One cycle of the water, timed from its start: each frame fades in over 250 ms and out over the next 250 ms, one
// after another; the third one's fade-out runs into the next cycle, so the water never stands still.
const Pasos kCiclo = {
    Fundir{"agua1", 1, 250, 250}, Fundir{"agua1", 0, 250, 500},
    Fundir{"agua2", 1, 250, 500}, Fundir{"agua2", 0, 250, 750},
    Fundir{"agua3", 1, 250, 750}, Fundir{"agua3", 0, 250, 1000},
};

void ondular(Escena& e) {
    e.ejecutar(kCiclo);
    e.pantalla().every(1000, 0, [&e](int) { e.ejecutar(kCiclo); });
}

// Faint steam rising from a line along the water.
void vapor(Escena& e, eng::Group& grupo) {
    eng::ParticleType t;
    t.pictures = {"Graficos/smoke.png"};
    t.width = 64;
    t.height = 64;
    t.blend = eng::Blend::screen;
    t.speed = 25;
    t.speedVariation = 25;
    t.weight = -0.03f;
    t.alpha = 0;
    t.fadeInSpeed = 0.05f;
    t.fadeOutDelay = 2000;
    t.fadeOutSpeed = 0.5f;
    t.scale = 1;
    t.scaleVariation = 1.5f;
    t.rotation = 0;
    t.rotationVariation = 360;
    t.wholeRotation = true;
    t.turnSpeed = 10;
    t.lifetime = 4000;
    eng::particles().defineType("vapor", t);

    eng::EmitterOptions o;
    o.x = 290;
    o.y = 280;
    o.heading = 0;
    o.shape = eng::EmissionShape::line;
    o.radius = 150;
    e.pantalla().emitter("EVAPOR", grupo, o);
    eng::particles().attach("EVAPOR", "vapor", 10, 99999, 0);
    eng::particles().start("EVAPOR");
    eng::particles().startUpdates();
}

Imagen agua(const char* nombre, const char* archivo) {
    return {.nombre = nombre, .archivo = archivo, .w = 400, .h = 215, .x = 323.75, .y = 244.37, .mostrar = nunca()};
}

}  // namespace

ESCENA(E112AGUA) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            agua("agua1", "Graficos/e112frame1.jpg"),
            agua("agua2", "Graficos/e112frame2.jpg"),
            agua("agua3", "Graficos/e112frame3.jpg"),
            Codigo{ondular},
            Recoger{.imagen = {.nombre = "ancla", .archivo = "Graficos/e112ancla.png", .w = 76, .h = 128, .x = 123,
                               .y = 210},
                    .bandera = "anclat", .item = item::ancla, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "bajar", .zona = esquina(260, 10, 200, 300), .alTocar = {Ir{"E113FONDO"}}},
            // It does not claim: over the anchor's left edge it takes the anchor too as the pool is left.
            Atras{.destino = "E111GRUTA", .reclama = false},
            // Drawn above everything else.
            Efecto{vapor},
        }};
}

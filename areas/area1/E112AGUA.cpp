// The hot pool: steaming water that shimmers in a loop of three pictures, the anchor at its edge, and the way down
// to the pool's bottom.

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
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
    const eng::ParticleType t{.pictures = {"Graficos/smoke.png"}, .width = 64, .height = 64,
                              .blend = eng::Blend::screen,
                              .speed = 25, .speedVariation = 25, .weight = -0.03f, .rotation = 0,
                              .rotationVariation = 360,
                              .wholeRotation = true, .turnSpeed = 10,
                              .alpha = 0, .fadeInSpeed = 0.05f, .fadeOutSpeed = 0.5f, .fadeOutDelay = 2000,
                              .scale = 1, .scaleVariation = 1.5f, .lifetime = 4000};
    emisor(e.pantalla(), grupo, "EVAPOR",
           {.x = 290, .y = 280, .heading = 0, .shape = eng::EmissionShape::line, .radius = 150},
           {{"vapor", t, 10}});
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
            Atras{.destino = "E111GRUTA"},
            // Drawn above everything else.
            Efecto{vapor},
        }};
}

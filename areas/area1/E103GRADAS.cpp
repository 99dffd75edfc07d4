// The stone steps with the turtle statue. Once the green orb sits in the turtle's socket, the first view of the
// steps raises a stone slab out of the turtle's back with a tremor, and clue 8 is noted three seconds later.

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// A slow glow in the upper left corner: big soft flares that swell, turn and shrink away.
void destello(Escena& e, eng::Group& g) {
    const eng::ParticleType t{.pictures = {"Graficos/flare.png"}, .width = 128, .height = 128,
                              .blend = eng::Blend::additive, .rotationVariation = 180, .turnSpeed = 10,
                              .alpha = 0.3f, .alphaVariation = 0.2f, .fadeInSpeed = 0.5f,
                              .scale = 2, .scaleSpeed = 1, .scaleOutSpeed = -1, .scaleOutDelay = 1000,
                              .lifetime = 10000};
    emisor(e.pantalla(), g, "EFLARE", {.x = 96, .y = 40, .heading = 180}, {{"flare", t, 0.4f}});
}

}  // namespace

ESCENA(E103GRADAS) {
    const Cond orbe = es("orbeverdec", 1);
    return {
        .sonidos = {"Audio/MoverPiedra.wav"},
        .bloques = {
            Imagen{.nombre = "losa", .archivo = "Graficos/e103tslider.png", .w = 93, .h = 211, .x = 77.37,
                   .y = 252.5, .poses = {{.cuando = orbe && es("animart", 1), .y = 115.5}}},
            Imagen{.nombre = "tortuga", .archivo = "Graficos/e103ctortuga.png", .w = 118, .h = 148, .x = 97,
                   .y = 278.37},
            Imagen{.nombre = "orbe", .archivo = "Graficos/e103bola.png", .w = 34, .h = 33, .x = 132.12, .y = 218,
                   .mostrar = orbe},
            Efecto{destello},
            // It reaches under the back button, which is above it and wins the touch.
            Zona{.nombre = "aTortuga", .zona = centro(107, 222, 115, 130), .vivo = es("orbeverdec", 0),
                 .alTocar = {Ir{"E104TORTUGA"}}},
            Zona{.nombre = "sendero", .zona = centro(364.5, 126, 229, 242), .alTocar = {Ir{"E105SENDERO"}}},
            Atras{.destino = "E101LLEGADA"},
            UnaVez{.cuando = orbe, .bandera = "animart",
                   .pasos = {Pista{"pista08", 3000}, Sonido{"Audio/MoverPiedra.wav"},
                             Mover{.objeto = "losa", .y = 115.5, .ms = 3000}, Vivo{"aTortuga", false},
                             Sacudida{.d = 25, .veces = 25}}},
        }};
}

// The pool bottom: a stone emblem lies in the scalding water, in rising vapour; the tongs from area 2 lift it out.

#include "areas/kit/kit.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// Vapour puffs rising from a ring around the emblem.
void vapor(Escena& e, eng::Group& grupo) {
    eng::ParticleType t;
    t.pictures = {"Graficos/smoke3.png"};
    t.width = 256;
    t.height = 256;
    t.blend = eng::Blend::screen;
    t.speed = 50;
    t.speedVariation = 25;
    t.speedChange = -2;
    t.weight = -0.05f;
    t.alpha = 0;
    t.fadeInSpeed = 0.35f;
    t.fadeOutDelay = 1000;
    t.fadeOutSpeed = 0.25f;
    t.scale = 0.5f;
    t.scaleVariation = 0.25f;
    t.scaleSpeed = 0.35f;
    t.rotation = 0;
    t.rotationVariation = 360;
    t.wholeRotation = true;
    t.turnSpeed = 20;
    t.lifetime = 3000;
    eng::particles().defineType("vaho", t);

    eng::EmitterOptions o;
    o.x = 290;
    o.y = 200;
    o.heading = 0;
    o.shape = eng::EmissionShape::ring;
    o.radius = 80;
    e.pantalla().emitter("EVAHO", grupo, o);
    eng::particles().attach("EVAHO", "vaho", 4, 99999, 0);
    eng::particles().start("EVAHO");
    eng::particles().startUpdates();
}

}  // namespace

ESCENA(E113FONDO) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "emblema", .archivo = "Graficos/e113emblema.png", .w = 150, .h = 136, .x = 249.37,
                   .y = 201.62, .mostrar = no(es("emblemat", 1))},
            Banda{.nombre = "A", .clave = "t113a"},
            Atras{.destino = "E112AGUA"},
            // The tongs are used up and give the emblem in their place.
            Objetivo{.nombre = "pinzas", .sobre = "emblema", .hecho = "emblemat", .item = item::tenazas,
                     .exito = {OcultarBanda{"A"}, Fundir{"emblema", 0, 300}, Sonido{kSonidoItem}, Remover{},
                               Agregar{item::emblema}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}}},
            Efecto{vapor},
        }};
}

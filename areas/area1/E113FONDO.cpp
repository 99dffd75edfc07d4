// The pool bottom: a stone emblem lies in the scalding water, in rising vapour; the tongs from area 2 lift it out.

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// Vapour puffs rising from a ring around the emblem.
void vapor(Escena& e, eng::Group& grupo) {
    const eng::ParticleType t{.pictures = {"Graficos/smoke3.png"}, .width = 256, .height = 256,
                              .blend = eng::Blend::screen,
                              .speed = 50, .speedVariation = 25, .speedChange = -2, .weight = -0.05f, .rotation = 0,
                              .rotationVariation = 360, .wholeRotation = true, .turnSpeed = 20,
                              .alpha = 0, .fadeInSpeed = 0.35f, .fadeOutSpeed = 0.25f, .fadeOutDelay = 1000,
                              .scale = 0.5f, .scaleVariation = 0.25f, .scaleSpeed = 0.35f, .lifetime = 3000};
    emisor(e.pantalla(), grupo, "EVAHO",
           {.x = 290, .y = 200, .heading = 0, .shape = eng::EmissionShape::ring, .radius = 80},
           {{"vaho", t, 4}});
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

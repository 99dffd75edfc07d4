// The whirlpool at the swamp's edge: foam circles over the water, which breathes in and out as the raft rocks. With
// the diving helmet on, the player dives down to the sunken temple. The pond is heard on channel 17.

#include "areas/kit/balanceo.h"
#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr int kCanalEstanque = 17;

// Foam turning over the whirlpool, darkening to nothing as it spreads.
void espuma(Escena& e, eng::Group& g) {
    const eng::ParticleType t{.pictures = {"Graficos/foam1.png"}, .width = 256, .height = 256,
                              .blend = eng::Blend::screen,
                              .color = {70, 140, 160, 255}, .colorChangeR = -20, .colorChangeG = -20,
                              .colorChangeB = -20,
                              .speed = 50, .speedVariation = 25, .speedChange = -2, .spread = 360, .rotation = 1,
                              .rotationVariation = 359, .turnSpeed = 30,
                              .alpha = 0, .fadeInSpeed = 0.5f, .fadeOutSpeed = 0.2f, .fadeOutDelay = 1000,
                              .scale = 0.65f, .scaleVariation = 0.2f, .scaleSpeed = 0.15f, .lifetime = 3000,
                              .killOutsideScreen = false};

    emisor(e.pantalla(), g, "EREMOLINO",
           {.x = 169, .y = 131, .heading = 0, .loop = true, .shape = eng::EmissionShape::ring, .radius = 10,
            .scale = 0.25f},
           {{"remolino", t, 3}});
}

}  // namespace

ESCENA(E316REMOLINO) {
    return {
        .sonidos = {kSonidoItem, "Audio/clavado.wav"},
        .bloques = {
            Imagen{.nombre = "agua", .archivo = "Graficos/e316agua.png", .w = 463, .h = 109, .x = 168.37, .y = 130.37,
                   .rotacion = -1},
            Imagen{.nombre = "balsa", .archivo = "Graficos/e314balsac.png", .w = 239, .h = 105, .x = 150, .y = 306.12,
                   .rotacion = -1, .escalaX = -1},
            // The water narrows while the raft swings one way and widens while it swings back.
            balanceo({.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000,
                      .siguen = {{.objeto = "agua", .propiedad = eng::Prop::xScale, .ida = 0.9f, .vuelta = 1,
                                  .ms = 3000}}}),
            Efecto{espuma},
            Ambiente{"Audio/SonidoEstanque.wav", kCanalEstanque},
            Banda{.nombre = "A", .clave = "t316a"},
            Banda{.nombre = "B", .clave = "t316b", .color = kBlanco},
            Objetivo{.nombre = "casco", .sobre = "agua", .hecho = "remolinoa", .item = item::casco,
                     .exito = {Sonido{kSonidoItem}, Vivo{"zambullida"}, OcultarBanda{"A"}, Remover{},
                               MostrarBanda{"B"}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}}},
            // Over the water: a dive is not answered by the whirlpool beneath.
            Zona{.nombre = "zambullida", .zona = centro(170, 130, 380, 110), .vivo = es("remolinoa", 1),
                 .alTocar = {Parar{kCanalEstanque}, Sonido{"Audio/clavado.wav"}, Ir{"E317TSUMERGIDO"}},
                 .reclama = true},
            Atras{.destino = "E313PANTANO", .antes = {Parar{kCanalEstanque}}},
        }};
}

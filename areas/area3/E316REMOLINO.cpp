// The whirlpool at the swamp's edge: foam circles over the water, which breathes in and out as the raft rocks. With
// the diving helmet on, the player dives down to the sunken temple. The pond is heard on channel 17.

#include "areas/kit/balanceo.h"
#include "areas/kit/kit.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr int kCanalEstanque = 17;

// Foam turning over the whirlpool, darkening to nothing as it spreads.
void espuma(Escena& e, eng::Group& g) {
    eng::ParticleType t;
    t.pictures = {"Graficos/foam1.png"};
    t.width = 256;
    t.height = 256;
    t.blend = eng::Blend::screen;
    t.color = {70, 140, 160, 255};
    t.colorChangeR = t.colorChangeG = t.colorChangeB = -20;
    t.speed = 50;
    t.speedVariation = 25;
    t.speedChange = -2;
    t.spread = 360;
    t.rotation = 1;
    t.rotationVariation = 359;
    t.turnSpeed = 30;
    t.alpha = 0;
    t.fadeInSpeed = 0.5f;
    t.fadeOutDelay = 1000;
    t.fadeOutSpeed = 0.2f;
    t.scale = 0.65f;
    t.scaleVariation = 0.2f;
    t.scaleSpeed = 0.15f;
    t.lifetime = 3000;
    t.killOutsideScreen = false;

    eng::EmitterOptions o;
    o.x = 169;
    o.y = 131;
    o.heading = 0;
    o.loop = true;
    o.shape = eng::EmissionShape::ring;
    o.radius = 10;
    o.scale = 0.25f;
    e.pantalla().emitter("EREMOLINO", g, o);
    auto& p = eng::particles();
    p.defineType("remolino", t);
    p.attach("EREMOLINO", "remolino", 3, 99999, 0);
    p.start("EREMOLINO");
    p.startUpdates();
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

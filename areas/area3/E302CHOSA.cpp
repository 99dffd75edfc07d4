// The hut by the water, with a boat and a raft moored in front of it, rocking against each other under drifting
// waves. The boat's close-up is where it is scuttled; once it has sunk (shown here once), its place is the way down
// to the sphinx precinct of area 5.

#include "areas/kit/balanceo.h"
#include "areas/kit/kit.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// Slow waves drifting down the screen across its whole width, darkening what they pass over.
void olas(Escena& e, eng::Group& g) {
    eng::ParticleType t;
    t.pictures = {"Graficos/water_waves.png"};
    t.width = 512;
    t.height = 128;
    t.blend = eng::Blend::multiply;
    t.anchorY = 1;
    t.rotationAddsHeading = true;
    t.speed = 1;
    t.speedVariation = 3;
    t.speedChange = 0.3f;
    t.spread = 45;
    t.alpha = 0;
    t.fadeInSpeed = 0.15f;
    t.fadeOutDelay = 3000;
    t.fadeOutSpeed = 0.25f;
    t.scale = 0.5f;
    t.scaleVariation = 0.15f;
    t.scaleSpeed = 0.15f;
    t.lifetime = 6500;
    t.killOutsideScreen = false;

    eng::EmitterOptions o;
    o.x = 260;
    o.y = 120;
    o.heading = 180;
    o.loop = true;
    o.shape = eng::EmissionShape::line;
    o.radius = 240;
    e.pantalla().emitter("EOLAS", g, o);
    auto& p = eng::particles();
    p.defineType("olas", t);
    p.attach("EOLAS", "olas", 2, 99999, 0);
    p.start("EOLAS");
    p.startUpdates();
}

}  // namespace

ESCENA(E302CHOSA) {
    return {
        .bloques = {
            // Gone once its sinking has been seen.
            Imagen{.nombre = "bote", .archivo = "Graficos/e302bote.png", .w = 148, .h = 53, .x = 67, .y = 185.25,
                   .mostrar = no(es("boteh", 1) && es("banimado", 1))},
            Imagen{.nombre = "balsa", .archivo = "Graficos/e309balsab.png", .w = 153, .h = 95, .x = 220, .y = 240,
                   .rotacion = -1, .escalaX = -1.25f, .escalaY = 1.25f},
            balanceo({.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000,
                      .siguen = {{.objeto = "bote", .ida = -1.5f, .vuelta = 1}}}),
            // The first view after the plug was pulled: the boat goes down.
            UnaVez{.cuando = es("boteh", 1), .bandera = "banimado",
                   .pasos = {Fundir{"bote", 0, 1500}, Mover{.objeto = "bote", .y = 225.25f, .ms = 3000}}},
            Efecto{olas},
            Zona{.nombre = "chosa", .zona = esquina(160, 40, 239, 160), .alTocar = {Ir{"E303ICHOSA"}}},
            Zona{.nombre = "bote.lugar", .zona = esquina(0, 67, 135, 135),
                 .alTocar = {Si{es("boteh", 1), {Ir{"E501ENTRADA"}}, {Si{es("boteh", 0), {Ir{"E302BOTE"}}}}}}},
            Atras{.destino = "E301CAVERNA"},
        }};
}

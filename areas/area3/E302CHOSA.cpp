// The hut by the water, with a boat and a raft moored in front of it, rocking against each other under drifting
// waves. The boat's close-up is where it is scuttled; once it has sunk (shown here once), its place is the way down
// to the sphinx precinct of area 5.

#include "areas/kit/balanceo.h"
#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

// Slow waves drifting down the screen across its whole width, darkening what they pass over.
void olas(Escena& e, eng::Group& g) {
    const eng::ParticleType t{.pictures = {"Graficos/water_waves.png"}, .width = 512, .height = 128, .anchorY = 1,
                              .blend = eng::Blend::multiply,
                              .speed = 1, .speedVariation = 3, .speedChange = 0.3f, .spread = 45,
                              .rotationAddsHeading = true,
                              .alpha = 0, .fadeInSpeed = 0.15f, .fadeOutSpeed = 0.25f, .fadeOutDelay = 3000,
                              .scale = 0.5f, .scaleVariation = 0.15f, .scaleSpeed = 0.15f, .lifetime = 6500,
                              .killOutsideScreen = false};

    emisor(e.pantalla(), g, "EOLAS",
           {.x = 260, .y = 120, .heading = 180, .loop = true, .shape = eng::EmissionShape::line, .radius = 240},
           {{"olas", t, 2}});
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

// The cavern landing where the raft from the river bank comes ashore. Three ways lead on by raft (the hut, the flooded
// temples, the water hub); drips echo on channel 16 and splat on the water. Once the pumps of area 5 have drained the
// forecourt, the temples are seen dry in the distance.

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr int kCanalGotas = 16;

// Drops splatting on the water in front of the raft: flat rings that spread where they fall, along the whole width.
void salpicones(Escena& e, eng::Group& g) {
    const eng::ParticleType t{.pictures = {"Graficos/water_splat1.png"}, .width = 64, .height = 16, .anchorY = 0,
                              .color = {225, 225, 255, 255},
                              .alpha = 0.25f, .alphaVariation = 0.25f, .fadeInSpeed = 1.5f, .fadeOutSpeed = 2,
                              .fadeOutDelay = 250,
                              .scale = 0.1f, .scaleVariation = 0.2f, .scaleSpeed = 1.5f, .maxScale = 0.5f,
                              .lifetime = 1000};

    emisor(e.pantalla(), g, "ESALPICONES",
           {.x = 240, .y = 200, .heading = 0, .loop = true, .shape = eng::EmissionShape::line, .radius = 200},
           {{"salpicon", t, 3}});
}

// Every way by raft silences the drips and pushes off.
Pasos enBalsa(const char* destino) { return {Parar{kCanalGotas}, Sonido{"Audio/balsa.wav"}, Ir{destino}}; }

}  // namespace

ESCENA(E301CAVERNA) {
    return {
        .sonidos = {"Audio/balsa.wav"},
        .bloques = {
            Imagen{.nombre = "abajo", .archivo = "Graficos/e301abajo.jpg", .w = 149, .h = 136, .x = 240.37,
                   .y = 124.37, .mostrar = es("tuberiadr", 1)},
            Imagen{.nombre = "balsa", .archivo = "Graficos/e301balsa.png", .w = 214, .h = 125, .x = 245, .y = 256.12,
                   .rotacion = -1},
            Mecer{.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
            Efecto{salpicones},
            Ambiente{"Audio/gotas.wav", kCanalGotas},
            Zona{.nombre = "chosa", .zona = esquina(0, 42, 117, 158), .alTocar = enBalsa("E302CHOSA")},
            Zona{.nombre = "templos", .zona = esquina(150, 40, 160, 160), .alTocar = enBalsa("E304ETEMPLOS")},
            Zona{.nombre = "hub", .zona = esquina(375, 42, 105, 160), .alTocar = enBalsa("E309HUBAGUA")},
            Atras{.destino = "E118BALSA", .antes = {Parar{kCanalGotas}}},
        }};
}

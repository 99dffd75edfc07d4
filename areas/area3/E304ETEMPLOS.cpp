// The forecourt of the twin river temples, flooded by a jet pouring from the rocks. Once the right pump hall of area 5
// is set going, the first view of the forecourt is the drain, played with the heads-up display away, after which the
// game goes on in that pump hall by itself; from then on the forecourt stands dry, silent, and its two doors lead in.

#include "areas/kit/ambiente.h"
#include "areas/kit/banda.h"
#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "areas/kit/salpicadura.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr int kCanalAgua = 15;

const Cond kSeco = es("tuberiadr", 1) && es("animarad", 1);
// Dry or draining, the forecourt starts no water at all: neither the jet, nor its splash, nor the sound.
const Cond kInundado = no(es("tuberiadr", 1));

// The jet pouring from the rocks on the left: long streaks turned along their fall.
void chorro(Escena& e, eng::Group& g) {
    if (!kInundado(e)) return;
    const eng::ParticleType t{.pictures = {"Graficos/water6.png"}, .width = 64, .height = 196, .anchorY = 0.75f,
                              .blend = eng::Blend::screen, .color = {200, 200, 255, 255},
                              .speed = 20, .speedVariation = 1, .weight = 0.05f, .alignToMotion = true,
                              .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 3.5f, .fadeOutSpeed = 1,
                              .fadeOutDelay = 450,
                              .scale = 0.5f, .scaleVariation = 0.15f, .scaleSpeed = 0.39f, .lifetime = 2000,
                              .killOutsideScreen = true};

    emisor(e.pantalla(), g, "ECHORRO",
           {.x = 127, .y = 110, .heading = 160, .loop = true, .shape = eng::EmissionShape::point, .scale = 0.4f},
           {{"chorro", t, 10}});
}

void salpicaduraAlPie(Escena& e, eng::Group& g) {
    if (kInundado(e))
        salpicadura(e.pantalla(), g,
                    {.x = 133, .y = 220, .rumbo = 0, .escala = 0.25f, .gotas = 5, .espuma = 3, .retraso = 500,
                     .estrecha = true});
}

}  // namespace

ESCENA(E304ETEMPLOS) {
    return {
        .sonidos = {"Audio/sdrenando.wav"},
        .bloques = {
            Imagen{.nombre = "agua", .archivo = "Graficos/e304agua.png", .w = 568, .h = 180, .x = 240, .y = 261.25,
                   .poses = {{.cuando = kSeco, .y = 348}}},
            Imagen{.nombre = "balsa", .archivo = "Graficos/e301balsa.png", .w = 214, .h = 125, .x = 270, .y = 340,
                   .rotacion = -1, .escalaX = 1.4f, .escalaY = 1.4f, .poses = {{.cuando = kSeco, .y = 368}}},
            Mecer{.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
            Efecto{chorro},
            Efecto{salpicaduraAlPie},
            ambienteSi(kInundado, "Audio/SonidoAgua.wav", kCanalAgua),
            Banda{.nombre = "A", .clave = "t304a"},
            Banda{.nombre = "B", .clave = "t304c"},
            // The doors lead in only when the forecourt was dry as it was built.
            Zona{.nombre = "puertai", .zona = esquina(164, 200, 80, 115), .vivo = kSeco, .alTocar = {Ir{"E305PUERTAI"}}},
            Zona{.nombre = "puertad", .zona = esquina(318, 200, 80, 115), .vivo = kSeco, .alTocar = {Ir{"E307PUERTAD"}}},
            Zona{.nombre = "agua.nota", .zona = esquina(59, 40, 106, 160), .alTocar = {MostrarBanda{"A"}}},
            Zona{.nombre = "signos", .zona = esquina(320, 110, 70, 80),
                 .alTocar = {Si{no(bandaMostrada("B")), {Pista{"pista03"}, MostrarBanda{"B"}}}}},
            Atras{.destino = "E301CAVERNA", .antes = {Parar{kCanalAgua}}},
            // The drain: the water and the raft sink, and the game goes on in the pump hall.
            Corte{.resuelto = "tuberiadr", .animada = "animarad",
                  .animacion = {Mover{.objeto = "agua", .y = 348, .ms = 3600, .retraso = 100},
                                Mover{.objeto = "balsa", .y = 368, .ms = 3600, .retraso = 100},
                                Sonido{"Audio/sdrenando.wav"}},
                  .espera = 4800, .destino = "E508BOMBAD"},
        }};
}

// The forecourt of the twin river temples, flooded by a jet pouring from the rocks. Once the right pump hall of area 5
// is set going, the first view of the forecourt is the drain, played with the heads-up display away, after which the
// game goes on in that pump hall by itself; from then on the forecourt stands dry, silent, and its two doors lead in.

#include "areas/kit/ambiente.h"
#include "areas/kit/banda.h"
#include "areas/kit/kit.h"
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
    eng::ParticleType t;
    t.pictures = {"Graficos/water6.png"};
    t.width = 64;
    t.height = 196;
    t.anchorY = 0.75f;
    t.color = {200, 200, 255, 255};
    t.blend = eng::Blend::screen;
    t.speed = 20;
    t.speedVariation = 1;
    t.weight = 0.05f;
    t.alpha = 0;
    t.alphaVariation = 0.25f;
    t.fadeInSpeed = 3.5f;
    t.fadeOutDelay = 450;
    t.fadeOutSpeed = 1;
    t.scale = 0.5f;
    t.scaleVariation = 0.15f;
    t.scaleSpeed = 0.39f;
    t.alignToMotion = true;
    t.lifetime = 2000;
    t.killOutsideScreen = true;

    eng::EmitterOptions o;
    o.x = 127;
    o.y = 110;
    o.heading = 160;
    o.loop = true;
    o.shape = eng::EmissionShape::point;
    o.scale = 0.4f;
    e.pantalla().emitter("ECHORRO", g, o);
    auto& p = eng::particles();
    p.defineType("chorro", t);
    p.attach("ECHORRO", "chorro", 10, 99999, 0);
    p.start("ECHORRO");
    p.startUpdates();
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
            Atras{.destino = "E301CAVERNA", .reclama = true, .antes = {Parar{kCanalAgua}}},
            // The drain: the water and the raft sink, and the game goes on in the pump hall.
            Corte{.resuelto = "tuberiadr", .animada = "animarad",
                  .animacion = {Mover{.objeto = "agua", .y = 348, .ms = 3600, .retraso = 100},
                                Mover{.objeto = "balsa", .y = 368, .ms = 3600, .retraso = 100},
                                Sonido{"Audio/sdrenando.wav"}},
                  .espera = 4800, .destino = "E508BOMBAD"},
        }};
}

// The stone elephant below the waterfall. Water jets from its trunk until the blue orb is set in its head; the head
// leads to the socket meanwhile. The blacksmith's tongs lie at its feet.

#include "areas/kit/ambiente.h"
#include "areas/kit/kit.h"
#include "areas/kit/salpicadura.h"
#include "engine/Particles.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

// The jet from the trunk: drops thrown out to the right that arc down under their weight.
void chorro(Escena& e, eng::Group& grupo) {
    eng::ParticleType gota;
    gota.pictures = {"Graficos/water1.png", "Graficos/water8.png"};
    gota.width = 128;
    gota.height = 128;
    gota.blend = eng::Blend::screen;
    gota.color = {235, 235, 255, 255};
    gota.speed = 200;
    gota.speedVariation = 25;
    gota.weight = 0.75f;
    gota.alignToMotion = true;
    gota.alpha = 0;
    gota.alphaVariation = 0.25f;
    gota.fadeInSpeed = 2;
    gota.fadeOutDelay = 1000;
    gota.fadeOutSpeed = 1;
    gota.scale = 0.1f;
    gota.scaleVariation = 0.1f;
    gota.scaleSpeed = 0.25f;
    gota.lifetime = 1000;

    auto& p = eng::particles();
    p.defineType("chorro", gota);
    eng::EmitterOptions o;
    o.x = 260;
    o.y = 60;
    o.heading = 70;
    o.loop = true;
    o.shape = eng::EmissionShape::point;
    e.pantalla().emitter("ECHORRO", grupo, o);
    p.attach("ECHORRO", "chorro", 25, 99999, 0);
    p.start("ECHORRO");
    p.startUpdates();
}

void agua(Escena& e, eng::Group& grupo) {
    if (!selva::estado().es("orbeazulc", 0)) return;
    chorro(e, grupo);
    salpicadura(e.pantalla(), grupo,
                {.x = 400, .y = 340, .escala = 0.7f, .gotas = 5, .espuma = 3, .retraso = 1000, .estrecha = true});
}

}  // namespace

ESCENA(E209ELEFANTE) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "orbe", .archivo = "Graficos/e209orbep.png", .w = 43, .h = 45, .x = 253, .y = 107.5,
                   .mostrar = es("orbeazulc", 1)},
            Imagen{.nombre = "pinzas", .archivo = "Graficos/e209pinzas.png", .w = 38, .h = 103, .x = 266.37,
                   .y = 242.5},
            seguirAmbiente("Audio/cascada.wav", 18),
            Efecto{agua},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Recoger{.sobre = "pinzas", .bandera = "pinzast", .item = item::tenazas, .mensaje = "A", .fundido = 100,
                    .reclama = true},
            Zona{.nombre = "cabeza", .zona = esquina(132, 40, 191, 160), .vivo = es("orbeazulc", 0),
                 .alTocar = {Ir{"E209BELEFANTE"}}},
            Atras{.destino = "E207CASCADA"},
        }};
}

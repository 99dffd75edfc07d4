// Inside the fire temple: two stone heads breathe jets of fire across the room, burning three seconds and resting
// half a second. Until the torches outside are lit in the right order the jets are fierce and the red statuette
// between them cannot be reached; after that they are small, and the statuette and the gold ring in the fire can be
// taken.

#include <string>

#include "areas/kit/kit.h"
#include "engine/Particles.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr int kCanalFuego = 23;
constexpr double kChorro = 3000, kPausa = 500;

eng::ParticleType bolaDeFuego() {
    eng::ParticleType t;
    t.pictures = {"Graficos/fireball_medium.png"};
    t.width = 128;
    t.height = 128;
    t.blend = eng::Blend::additive;
    t.colorChangeR = -50;
    t.colorChangeG = -75;
    t.colorChangeB = -100;
    t.speed = 450;
    t.speedVariation = 100;
    t.spread = 15;
    t.speedChange = -1;
    t.weight = -0.3f;
    t.rotation = 1;
    t.rotationVariation = 360;  // with whole degrees: 1 to 360
    t.wholeRotation = true;
    t.rotationAddsHeading = true;
    t.turnSpeed = -30;
    t.alpha = 0.2f;
    t.alphaVariation = 0.25f;
    t.fadeInSpeed = 2.5f;
    t.fadeOutDelay = 500;
    t.fadeOutSpeed = 2.25f;
    t.scale = 0.2f;
    t.scaleVariation = 0.3f;
    t.scaleSpeed = 1.5f;
    t.maxScale = 2.5f;
    t.lifetime = 3000;
    return t;
}

eng::ParticleType fuegoLiquido() {
    eng::ParticleType t;
    t.pictures = {"Graficos/water6.png"};
    t.width = 64;
    t.height = 196;
    t.anchorX = 0.5f;
    t.anchorY = 0.75f;
    t.blend = eng::Blend::additive;
    t.color = {255, 150, 50, 255};
    t.colorChangeR = -25;
    t.colorChangeG = -50;
    t.colorChangeB = -75;
    t.speed = 750;
    t.speedVariation = 100;
    t.spread = 5;
    t.speedChange = -1;
    t.weight = 0.2f;
    t.alignToMotion = true;
    t.alpha = 0;
    t.alphaVariation = 0.25f;
    t.fadeInSpeed = 2.75f;
    t.fadeOutDelay = 500;
    t.fadeOutSpeed = 1.5f;
    t.scale = 0.1f;
    t.scaleVariation = 0.2f;
    t.scaleSpeed = 2.25f;
    t.maxScale = 3;
    t.lifetime = 3000;
    return t;
}

eng::ParticleType chispas() {
    eng::ParticleType t;
    t.pictures = {"Graficos/flame_sparks.png"};
    t.width = 128;
    t.height = 128;
    t.blend = eng::Blend::additive;
    t.colorChangeR = t.colorChangeG = t.colorChangeB = -120;
    t.speed = 450;
    t.speedVariation = 100;
    t.spread = 15;
    t.speedChange = -1;
    t.weight = 0.4f;
    t.rotation = 1;
    t.rotationVariation = 360;  // with whole degrees: 1 to 360
    t.wholeRotation = true;
    t.rotationAddsHeading = true;
    t.turnSpeed = 20;
    t.alpha = 0;
    t.alphaVariation = 0.25f;
    t.fadeInSpeed = 2;
    t.fadeOutDelay = 500;
    t.fadeOutSpeed = 0.75f;
    t.scale = 0.1f;
    t.scaleVariation = 0.2f;
    t.scaleSpeed = 1.5f;
    t.lifetime = 3000;
    t.killOutsideScreen = true;
    return t;
}

// One jet: the fireballs and the liquid fire from the head's mouth, the sparks from a ring around it. The sparks
// have an emitter of their own for their ring; both start together and keep the same period.
void chorro(Escena& e, eng::Group& g, const std::string& nombre, float x, float y, float rumbo, float escala) {
    auto& p = eng::particles();
    eng::EmitterOptions o;
    o.x = x;
    o.y = y;
    o.heading = rumbo;
    o.loop = true;
    o.scale = escala;
    o.shape = eng::EmissionShape::point;
    e.pantalla().emitter(nombre, g, o);
    p.attach(nombre, "bolafuego", 8, kChorro, kPausa);
    p.attach(nombre, "fuegoliquido", 12, kChorro, kPausa);
    o.shape = eng::EmissionShape::ring;
    o.radius = 15;
    e.pantalla().emitter(nombre + ".chispas", g, o);
    p.attach(nombre + ".chispas", "chispas", 5, kChorro, kPausa);
    p.start(nombre);
    p.start(nombre + ".chispas");
}

void chorros(Escena& e, eng::Group& g) {
    auto& p = eng::particles();
    p.defineType("bolafuego", bolaDeFuego());
    p.defineType("fuegoliquido", fuegoLiquido());
    p.defineType("chispas", chispas());
    const float escala = estado().es("fdapagado", 1) ? 0.2f : 0.5f;
    chorro(e, g, "ECHORROI", 82, 151, 75, escala);
    chorro(e, g, "ECHORROD", 391.62f, 151, 285, escala);
    p.startUpdates();
}

}  // namespace

ESCENA(E610ITEMPLOD) {
    const Cond apagado = es("fdapagado", 1);
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "estatua", .archivo = "Graficos/e610estatua.png", .w = 25, .h = 72, .x = 237.5f,
                   .y = 88.25f, .mostrar = no(es("totemgt", 1))},
            Imagen{.nombre = "aro", .archivo = "Graficos/e610aro.png", .w = 162, .h = 72, .x = 237.37f, .y = 269.87f,
                   .mostrar = no(es("aroet", 1))},
            Efecto{chorros},
            Ambiente{"Audio/sdragon.wav", kCanalFuego},
            Banda{.nombre = "A", .clave = "t421a"},
            Banda{.nombre = "B", .clave = "t610a", .color = kBlanco},
            // Both claim every touch that reaches them; the fierce fire keeps them out of reach.
            Recoger{.sobre = "estatua", .bandera = "totemgt", .item = item::estatuillaRoja, .reclama = true, .cuando = apagado},
            Zona{.nombre = "noTodavia", .sobre = "estatua", .alTocar = {Si{es("fdapagado", 0) && es("totemgt", 0),
                                                                           {MostrarBanda{"A"}}}},
                 .reclama = true},
            Recoger{.sobre = "aro", .bandera = "aroet", .item = item::aro2, .mensaje = "B", .reclama = true, .cuando = apagado},
            Atras{.destino = "E609TEMPLOD", .antes = {Parar{kCanalFuego}}},
        }};
}

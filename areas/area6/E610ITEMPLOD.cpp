// Inside the fire temple: two stone heads breathe jets of fire across the room, burning three seconds and resting
// half a second. Until the torches outside are lit in the right order the jets are fierce and the red statuette
// between them cannot be reached; after that they are small, and the statuette and the gold ring in the fire can be
// taken.

#include <string>

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr int kCanalFuego = 23;
constexpr double kChorro = 3000, kPausa = 500;

eng::ParticleType bolaDeFuego() {
    return {.pictures = {"Graficos/fireball_medium.png"}, .width = 128, .height = 128, .blend = eng::Blend::additive,
            .colorChangeR = -50, .colorChangeG = -75, .colorChangeB = -100,
            .speed = 450, .speedVariation = 100, .speedChange = -1, .weight = -0.3f, .spread = 15, .rotation = 1,
            .rotationVariation = 360,  // with whole degrees: 1 to 360
            .wholeRotation = true, .rotationAddsHeading = true, .turnSpeed = -30,
            .alpha = 0.2f, .alphaVariation = 0.25f, .fadeInSpeed = 2.5f, .fadeOutSpeed = 2.25f, .fadeOutDelay = 500,
            .scale = 0.2f, .scaleVariation = 0.3f, .scaleSpeed = 1.5f, .maxScale = 2.5f, .lifetime = 3000};
}

eng::ParticleType fuegoLiquido() {
    return {.pictures = {"Graficos/water6.png"}, .width = 64, .height = 196, .anchorX = 0.5f, .anchorY = 0.75f,
            .blend = eng::Blend::additive, .color = {255, 150, 50, 255}, .colorChangeR = -25, .colorChangeG = -50,
            .colorChangeB = -75,
            .speed = 750, .speedVariation = 100, .speedChange = -1, .weight = 0.2f, .spread = 5, .alignToMotion = true,
            .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 2.75f, .fadeOutSpeed = 1.5f, .fadeOutDelay = 500,
            .scale = 0.1f, .scaleVariation = 0.2f, .scaleSpeed = 2.25f, .maxScale = 3, .lifetime = 3000};
}

eng::ParticleType chispas() {
    return {.pictures = {"Graficos/flame_sparks.png"}, .width = 128, .height = 128, .blend = eng::Blend::additive,
            .colorChangeR = -120, .colorChangeG = -120, .colorChangeB = -120,
            .speed = 450, .speedVariation = 100, .speedChange = -1, .weight = 0.4f, .spread = 15, .rotation = 1,
            .rotationVariation = 360,  // with whole degrees: 1 to 360
            .wholeRotation = true, .rotationAddsHeading = true, .turnSpeed = 20,
            .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 2, .fadeOutSpeed = 0.75f, .fadeOutDelay = 500,
            .scale = 0.1f, .scaleVariation = 0.2f, .scaleSpeed = 1.5f, .lifetime = 3000, .killOutsideScreen = true};
}

// One jet: the fireballs and the liquid fire from the head's mouth, the sparks from a ring around it. The sparks
// have an emitter of their own for their ring; both start together and keep the same period.
void chorro(Escena& e, eng::Group& g, const std::string& nombre, float x, float y, float rumbo, float escala) {
    emisor(e.pantalla(), g, nombre,
           {.x = x, .y = y, .heading = rumbo, .loop = true, .shape = eng::EmissionShape::point, .scale = escala},
           {{"bolafuego", bolaDeFuego(), 8, kChorro, kPausa}, {"fuegoliquido", fuegoLiquido(), 12, kChorro, kPausa}});
    emisor(e.pantalla(), g, nombre + ".chispas",
           {.x = x, .y = y, .heading = rumbo, .loop = true, .shape = eng::EmissionShape::ring, .radius = 15,
            .scale = escala},
           {{"chispas", chispas(), 5, kChorro, kPausa}});
}

void chorros(Escena& e, eng::Group& g) {
    const float escala = estado().es("fdapagado", 1) ? 0.2f : 0.5f;
    chorro(e, g, "ECHORROI", 82, 151, 75, escala);
    chorro(e, g, "ECHORROD", 391.62f, 151, 285, escala);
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
            Recoger{.sobre = "estatua", .bandera = "totemgt", .item = item::estatuillaRoja, .reclama = true,
                    .cuando = apagado},
            Zona{.nombre = "noTodavia", .sobre = "estatua", .alTocar = {Si{es("fdapagado", 0) && es("totemgt", 0),
                                                                           {MostrarBanda{"A"}}}},
                 .reclama = true},
            Recoger{.sobre = "aro", .bandera = "aroet", .item = item::aro2, .mensaje = "B", .reclama = true,
                    .cuando = apagado},
            Atras{.destino = "E609TEMPLOD", .antes = {Parar{kCanalFuego}}},
        }};
}

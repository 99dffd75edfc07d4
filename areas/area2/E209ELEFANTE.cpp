// The stone elephant below the waterfall. Water jets from its trunk until the blue orb is set in its head; the head
// leads to the socket meanwhile. The blacksmith's tongs lie at its feet.

#include "areas/kit/ambiente.h"
#include "areas/kit/kit.h"
#include "areas/kit/salpicadura.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

// The jet from the trunk: drops thrown out to the right that arc down under their weight.
void chorro(Escena& e, eng::Group& grupo) {
    const eng::ParticleType gota{.pictures = {"Graficos/water1.png", "Graficos/water8.png"}, .width = 128,
                                 .height = 128,
                                 .blend = eng::Blend::screen, .color = {235, 235, 255, 255},
                                 .speed = 200, .speedVariation = 25, .weight = 0.75f, .alignToMotion = true,
                                 .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 2, .fadeOutSpeed = 1,
                                 .fadeOutDelay = 1000,
                                 .scale = 0.1f, .scaleVariation = 0.1f, .scaleSpeed = 0.25f, .lifetime = 1000};

    emisor(e.pantalla(), grupo, "ECHORRO",
           {.x = 260, .y = 60, .heading = 70, .loop = true, .shape = eng::EmissionShape::point},
           {{"chorro", gota, 25}});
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

// The sphinx's close-up: two empty eyes take the two red gems. With both set, the mouth opens and the green orb
// rises in it, to be taken; on every later visit the mouth opens again, shorter, and the orb waits until taken.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr const char* kMetal = "Audio/ColocarMetal.wav";
constexpr const char* kPiedra = "Audio/MoverPiedra.wav";

// The mouth opening as the second gem is set: the orb grows in as the mouth has slid down.
Pasos abrirBoca(double ms) {
    return {Sonido{kPiedra}, Mover{.objeto = "boca", .y = 216, .ms = ms}, Fundir{"orbe", 1, 600, ms},
            Mover{.objeto = "orbe", .escala = 1.1f, .ms = 600, .retraso = ms}, Esperar{ms + 600, {Sonido{kMetal}}}};
}

Objetivo ojo(const char* nombre, float x, const char* bandera, int gema, const char* gemaPuesta, const char* otra,
             double boca) {
    return {.nombre = nombre, .zona = esquina(x, 63, 64, 83), .hecho = bandera, .item = gema,
            .exito = {Sonido{kSonidoItem}, Sonido{kMetal}, Fundir{gemaPuesta, 1, 200}, Si{es(otra, 1), abrirBoca(boca)}},
            .rechazo = {MostrarBanda{"A"}}};
}

}  // namespace

ESCENA(E506ESFINGE) {
    const Cond abierta = es("gemaic", 1) && es("gemadc", 1);
    return {
        .sonidos = {kSonidoItem, kMetal, kPiedra},
        .bloques = {
            Imagen{.nombre = "gemaI", .archivo = "Graficos/e506ojo.png", .w = 24, .h = 19, .x = 203.62, .y = 114.37,
                   .mostrar = es("gemaic", 1)},
            Imagen{.nombre = "gemaD", .archivo = "Graficos/e506ojo.png", .w = 24, .h = 19, .x = 267.62, .y = 114.37,
                   .mostrar = es("gemadc", 1)},
            Imagen{.nombre = "boca", .archivo = "Graficos/e506boca.png", .w = 144, .h = 41, .x = 236.5, .y = 193.62},
            Imagen{.nombre = "orbe", .archivo = "Graficos/e506orbe.png", .w = 80, .h = 77, .x = 236.12, .y = 185.87,
                   .escalaX = 0.8f, .escalaY = 0.8f, .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t506a", .opacidad = 0.7f},
            // The left eye takes the gem from the flooded temple, the right one the statue's; whichever is set
            // second opens the mouth.
            ojo("ojoI", 171, "gemaic", item::gema2, "gemaI", "gemadc", 1000),
            ojo("ojoD", 235, "gemadc", item::gema1, "gemaD", "gemaic", 1500),
            // It takes touches once it has begun to show.
            Recoger{.sobre = "orbe", .bandera = "orbeverdet", .item = item::orbeVerde, .fundido = 100, .reclama = true},
            AlEntrar{{Si{abierta, {Mover{.objeto = "boca", .y = 216, .ms = 1000},
                                   Si{es("orbeverdet", 0), {Fundir{"orbe", 1, 1000, 1000}}}}}}},
            Atras{.destino = "E505PUERTAS"},
        }};
}

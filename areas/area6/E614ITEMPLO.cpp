// Inside the central temple: a gate bars the way down to the great hall. The hourglass set into it raises the gate,
// and from then on a touch on the hall glides the player down into it.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr const char* kColocar = "Audio/ColocarMetal.wav";
constexpr const char* kPiedra = "Audio/MoverPiedra.wav";
constexpr const char* kPlanear = "Audio/splanear.wav";

// The glide, timed from the touch; when the glider has faded, down into the great hall.
Pasos planear() {
    return {Vivo{"sala", false}, Sonido{kPlanear}, Mostrar{"ala"},
            Mover{.objeto = "ala", .y = 100, .escala = 0.3f, .ms = 1500, .retraso = 200},
            Mover{.objeto = "ala", .rotacion = 10, .ms = 1000, .retraso = 200},
            Mover{.objeto = "ala", .rotacion = 0, .ms = 1000, .retraso = 1200},
            Mover{.objeto = "ala", .y = 110, .escala = 0.1f, .ms = 1000, .retraso = 1600},
            Fundir{"ala", 0.6f, 1000, 1600},
            Esperar{2600, {Ir{"E615TEMPLOS"}}}};
}

}  // namespace

ESCENA(E614ITEMPLO) {
    const Cond cerrada = no(es("relojc", 1));
    return {
        .sonidos = {kSonidoItem, kColocar, kPiedra, kPlanear},
        .bloques = {
            Imagen{.nombre = "reja", .archivo = "Graficos/e614grifo.png", .w = 301, .h = 238, .x = 251.25f, .y = 129.5f,
                   .mostrar = cerrada},
            Imagen{.nombre = "reloj", .archivo = "Graficos/e614reloj.png", .w = 57, .h = 90, .x = 334.75f, .y = 107.62f,
                   .mostrar = nunca()},
            // In front of the rising gate.
            Imagen{.nombre = "dintel", .archivo = "Graficos/e614panel.jpg", .w = 303, .h = 55, .x = 255.75f,
                   .y = -4.62f},
            Imagen{.nombre = "ala", .archivo = "Graficos/e602glider.png", .w = 298, .h = 36, .x = 250, .y = 150,
                   .escalaX = 0.9f, .escalaY = 0.9f, .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t107a"},
            // The gate takes the hourglass; the hall over it claims nothing, and glides only once the gate is up.
            Objetivo{.nombre = "hueco", .sobre = "reja", .hecho = "relojc", .item = item::reloj,
                     .exito = {Sonido{kSonidoItem}, Sonido{kColocar}, Sonido{kPiedra}, Fundir{"reloj", 1, 200},
                               Mover{.objeto = "reloj", .y = 107.62f - 240, .ms = 3000, .retraso = 1000},
                               Mover{.objeto = "reja", .y = 129.5f - 240, .ms = 3000, .retraso = 1000}},
                     .rechazo = {MostrarBanda{"A"}}},
            Zona{.nombre = "sala", .zona = centro(240, 160, 250, 250), .alTocar = {Si{es("relojc", 1), planear()}}},
            Atras{.destino = "E613ENTRADA"},
        }};
}

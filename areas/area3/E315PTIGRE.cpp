// The tiger statue's socket, close up. The orange orb set in it turns the stone paw up, and the statue is shown again
// by itself when the paw has turned. The pond is heard on channel 17.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr int kCanalEstanque = 17;
}

ESCENA(E315PTIGRE) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/MoverPiedra.wav"},
        .bloques = {
            Ambiente{"Audio/SonidoEstanque.wav", kCanalEstanque},
            Imagen{.nombre = "orbe", .archivo = "Graficos/e315orbe.png", .w = 89, .h = 90, .x = 342.25, .y = 216.75,
                   .mostrar = es("orbenaranjac", 1)},
            // Turns about the middle of its left edge.
            Imagen{.nombre = "pata", .archivo = "Graficos/e315pata.png", .w = 238, .h = 142, .x = 34.87, .y = 265.75,
                   .ref = eng::RefPoint::centerLeft,
                   .poses = {{.cuando = es("orbenaranjac", 1), .rotacion = -20}}},
            Banda{.nombre = "A", .clave = "t104a", .opacidad = 0.7f},
            Objetivo{.nombre = "zocalo", .zona = esquina(294, 168, 98, 89), .hecho = "orbenaranjac",
                     .item = item::orbeNaranja,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Sonido{"Audio/MoverPiedra.wav"},
                               Fundir{"orbe", 1, 300}, Mover{.objeto = "pata", .rotacion = -20, .ms = 2000, .retraso = 300},
                               Vivo{"zocalo", false},
                               Esperar{2300, {Parar{kCanalEstanque}, Ir{"E314TIGRE"}}}},
                     .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("orbenaranjac", 0)), {Vivo{"zocalo", false}}}}},
            Atras{.destino = "E314TIGRE", .antes = {Parar{kCanalEstanque}}},
        }};
}

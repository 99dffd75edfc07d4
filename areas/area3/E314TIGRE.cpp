// The tiger statue in the swamp, its stone paw pinning a long rod. The orange orb set in the statue's socket raises
// the paw, and the rod can then be taken. The river runs on channel 15.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {
constexpr int kCanalAgua = 15;
}

ESCENA(E314TIGRE) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "balsa", .archivo = "Graficos/e314balsac.png", .w = 239, .h = 105, .x = 341.5, .y = 306.12,
                   .rotacion = -1},
            Mecer{.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
            Imagen{.nombre = "orbe", .archivo = "Graficos/e314bola.png", .w = 30, .h = 30, .x = 304.62, .y = 84,
                   .mostrar = es("orbenaranjac", 1)},
            Imagen{.nombre = "vara", .archivo = "Graficos/e604vara.png", .w = 393, .h = 24, .x = 238, .y = 121.62,
                   .escalaX = -1, .mostrar = no(es("varat", 1))},
            Imagen{.nombre = "pata", .archivo = "Graficos/e314pata.png", .w = 83, .h = 47, .x = 237.12, .y = 96.62,
                   .mostrar = no(es("orbenaranjac", 1))},
            Agua{{.nombre = "ESALPICADURA1", .x = 115, .y = 290, .rumbo = 10, .escala = 0.6f}},
            Agua{{.nombre = "ESALPICADURA2", .x = 420, .y = 260, .rumbo = -20, .escala = 0.4f}},
            Agua{{.nombre = "ESALPICADURA3", .x = 300, .y = 280, .rumbo = -10, .escala = 0.5f}},
            Ambiente{"Audio/SonidoAgua.wav", kCanalAgua},
            // The rod takes every touch that falls on it; it comes free only once the paw is raised.
            Recoger{.sobre = "vara", .bandera = "varat", .item = item::vara, .mensaje = "B", .reclama = true,
                    .cuando = es("orbenaranjac", 1)},
            Zona{.nombre = "vara.pillada", .sobre = "vara",
                 .alTocar = {Si{es("varat", 0) && es("orbenaranjac", 0), {MostrarBanda{"A"}}}}, .reclama = true},
            Banda{.nombre = "A", .clave = "t314a", .ocultaOtras = false},
            Banda{.nombre = "B", .clave = "t102a", .color = kBlanco, .ocultaOtras = false},
            Zona{.nombre = "estatua", .zona = esquina(88, 5, 280, 100),
                 .alTocar = {Parar{kCanalAgua}, Ir{"E315PTIGRE"}}},
            Atras{.destino = "E313PANTANO", .antes = {Parar{kCanalAgua}}},
        }};
}

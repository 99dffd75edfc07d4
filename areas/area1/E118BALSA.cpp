// The river bank: a raft rocking on the water, moored by a rope. The knife cuts the rope, and the freed raft
// carries the player to the cavern of area 3. The water runs on channel 15 while the bank is shown.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr int kCanalAgua = 15;

// The rope and the raft answer the knife alike; the way over them comes alive with the cut.
Objetivo cuerda(const char* nombre, const char* sobre) {
    return {.nombre = nombre, .sobre = sobre, .hecho = "balsas", .item = item::cuchillo,
            .exito = {OcultarBanda{"A"}, Fundir{"soga", 0, 300, 1500}, Sonido{"Audio/CortarCuerda.wav"},
                      Vivo{"camino"}},
            .uso = Uso::guarda,
            .rechazo = {MostrarBanda{"A"}},
            .reclamaRechazo = true};
}

}  // namespace

ESCENA(E118BALSA) {
    return {
        .fondo = "Graficos/E120BALSA.jpg",
        .sonidos = {"Audio/CortarCuerda.wav", "Audio/balsa.wav"},
        .bloques = {
            // Turned about its top-right corner, which stays where the untouched picture has it.
            Imagen{.nombre = "soga", .archivo = "Graficos/e120soga.png", .w = 165, .h = 79, .x = 375, .y = 154.75,
                   .ref = eng::RefPoint::topRight, .rotacion = -8, .mostrar = no(es("balsas", 1))},
            Imagen{.nombre = "balsa", .archivo = "Graficos/e120bote.png", .w = 183, .h = 98, .x = 187.12, .y = 239.25,
                   .rotacion = 2},
            Mecer{.objeto = "balsa", .desde = 2, .hasta = -1, .pausaIda = 50, .pausaVuelta = 100, .ms = 2000},
            Banda{.nombre = "A", .clave = "t118a"},
            Ambiente{"Audio/SonidoAgua.wav", kCanalAgua},
            // Over the rope and most of the raft: once the rope is cut, a touch on the raft leads on.
            Zona{.nombre = "camino", .zona = esquina(40, 119, 414, 161), .vivo = es("balsas", 1),
                 .alTocar = {Parar{kCanalAgua}, Sonido{"Audio/balsa.wav"}, Ir{"E301CAVERNA"}}},
            // Over the way's left end; it claims its touches.
            Atras{.destino = "E115RAICES", .reclama = true, .antes = {Parar{kCanalAgua}}},
            cuerda("cortarSoga", "soga"),
            cuerda("cortarBalsa", "balsa"),
            // Drawn above everything else.
            Agua{{.x = 235, .y = 195, .escala = 0.4f, .gotas = 5, .espuma = 3}},
        }};
}

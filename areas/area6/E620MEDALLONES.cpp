// The temple's inner door, with three sockets: copper on the left, wood on the right and stone in the door itself.
// With all three medallions set, the door rises with the stone one in it, on every entry from then on, and the
// doorway leads to the portal as soon as the rise begins.

#include "areas/kit/kit.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr const char* kColocar = "Audio/ColocarMetal.wav";
constexpr const char* kPiedra = "Audio/MoverPiedra.wav";

bool todas() {
    return estado().es("medalloncc", 1) && estado().es("medallonmc", 1) && estado().es("medallonc", 1);
}

// Run when the screen is built and after each medallion is set.
void probarPuerta(Escena& e) {
    if (!todas()) return;
    e.sonar(kSonidoItem);
    e.ejecutar(Pasos{Mover{.objeto = "puerta", .y = 53.5f - 120, .ms = 2500, .retraso = 500},
                     Mover{.objeto = "roca", .y = 39.62f - 120, .ms = 2500, .retraso = 500},
                     Esperar{500, {Sonido{kPiedra}, Sonido{kPiedra}}}, Vivo{"entrada"}});
}

// A socket that takes its own medallion alone, and answers every other item with its own remark.
Objetivo zocalo(const char* nombre, Caja zona, const char* bandera, int item, const char* imagen, const char* banda) {
    return {.nombre = nombre, .zona = zona, .hecho = bandera, .item = item,
            .exito = {Sonido{kColocar}, Fundir{imagen, 1, 200}, Fijar{bandera}, Hacer{probarPuerta}},
            .rechazo = {MostrarBanda{banda}}};
}

}  // namespace

ESCENA(E620MEDALLONES) {
    return {
        .fondo = "Graficos/E620TEMPLOM.jpg",
        .sonidos = {kColocar, kSonidoItem, kPiedra},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e620puerta.png", .w = 88, .h = 173, .x = 236.62f, .y = 53.5f},
            Imagen{.nombre = "cobre", .archivo = "Graficos/e620cobre.png", .w = 66, .h = 69, .x = 118.25f, .y = 191.37f,
                   .mostrar = es("medalloncc", 1)},
            Imagen{.nombre = "roca", .archivo = "Graficos/e620roca.png", .w = 58, .h = 59, .x = 237.25f, .y = 39.62f,
                   .mostrar = es("medallonc", 1)},
            Imagen{.nombre = "madera", .archivo = "Graficos/e620madera.png", .w = 67, .h = 67, .x = 357, .y = 191.5f,
                   .mostrar = es("medallonmc", 1)},
            Banda{.nombre = "A", .clave = "t620a"},
            Banda{.nombre = "B", .clave = "t620b"},
            Banda{.nombre = "C", .clave = "t620c"},
            zocalo("zocaloCobre", centro(118, 191, 80, 80), "medalloncc", item::medallonCobre, "cobre", "A"),
            zocalo("zocaloMadera", centro(360, 191, 80, 80), "medallonmc", item::medallonMadera, "madera", "B"),
            zocalo("zocaloRoca", centro(240, 40, 70, 70), "medallonc", item::medallonPetreo, "roca", "C"),
            // Above the stone socket; live once the door test has passed.
            Zona{.nombre = "entrada", .zona = centro(240, 55, 80, 160), .vivo = nunca(), .alTocar = {Ir{"E621PORTAL"}}},
            // Over a corner of the copper socket.
            Atras{.destino = "E615TEMPLOS"},
            Codigo{probarPuerta},
        }};
}

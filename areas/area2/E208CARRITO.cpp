// Close-up of the winch by the waterfall. Its handle is missing; with the crank from the mine it winds the mine
// cart up out of the gorge, and the empty cartridge lies in the cart. The waterfall goes on roaring.

#include "areas/kit/ambiente.h"
#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"

using namespace selva::kit;

ESCENA(E208CARRITO) {
    return {
        .sonidos = {kSonidoItem, "Audio/PuertaMetalCerrada.wav"},
        .bloques = {
            // Wound: turned down, flipped top to bottom.
            Imagen{.nombre = "manivela", .archivo = "Graficos/e208manivela.png", .w = 110, .h = 151, .x = 427,
                   .y = 92.75, .mostrar = es("carritom", 1),
                   .poses = {{.cuando = es("carritom", 1), .y = 184.5}}},
            Imagen{.nombre = "carrito", .archivo = "Graficos/e208carrito.png", .w = 366, .h = 183, .x = 225.5,
                   .y = 98.37, .mostrar = es("carritom", 1)},
            Imagen{.nombre = "cartucho", .archivo = "Graficos/e208cartucho.png", .w = 82, .h = 23, .x = 218,
                   .y = 76.87, .mostrar = es("carritom", 1)},
            seguirAmbiente("Audio/cascada.wav", 18),
            AlEntrar{{Si{es("carritom", 1), {Hacer{[](Escena& e) { e.objeto("manivela")->yScale = -1; }}}}}},
            Banda{.nombre = "A", .clave = "t208a"},
            Banda{.nombre = "B", .clave = "t208b"},
            Recoger{.sobre = "cartucho", .bandera = "cartuchot", .item = item::cartucho, .mensaje = "B",
                    .reclama = true, .cuando = entero("cartucho")},
            // Over the cartridge; it never keeps a touch.
            Objetivo{.nombre = "torno", .zona = esquina(47, 40, 371, 160), .hecho = "carritom", .item = item::manivela,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/PuertaMetalCerrada.wav"}, Fundir{"manivela", 1, 200},
                               Esperar{500, {Mover{.objeto = "manivela", .y = 184.5f, .ms = 200},
                                             Vaiven{"manivela", eng::Prop::yScale, {-1}, 200}}},
                               Fundir{"carrito", 1, 500, 500}, Fundir{"cartucho", 1, 500, 500}, OcultarBanda{"A"}},
                     .rechazo = {MostrarBanda{"A"}}},
            Atras{.destino = "E207CASCADA"},
        }};
}

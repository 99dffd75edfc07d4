// The left tunnel: a crank stuck in the rock that the tool frees and that can then be taken, and the fuse on the
// ground. No way on.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

// The crank can be taken only while it stands turned out of the rock.
Cond suelta() {
    return Cond{[](const Escena& e) {
        auto m = e.objeto("manivela");
        return m && m->rotation == 60;
    }};
}

}  // namespace

ESCENA(E204MINAI) {
    return {
        .sonidos = {kSonidoItem, "Audio/SonidoAlicate.wav", "Audio/CajaCerrada.wav"},
        .bloques = {
            // Centred at (247.87, 226); it turns about its top-left corner.
            Imagen{.nombre = "manivela", .archivo = "Graficos/e204manivela.png", .w = 72, .h = 44, .x = 211.87,
                   .y = 204, .ref = eng::RefPoint::topLeft, .poses = {{.cuando = es("manivelas", 1), .rotacion = 60}}},
            Imagen{.nombre = "mecha", .archivo = "Graficos/e205mecha.png", .w = 48, .h = 21, .x = 322.37, .y = 279.37},
            Polvo{},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Banda{.nombre = "B", .clave = "t204a"},
            // Both handlers of the crank run on one touch: the touch that frees it does not take it.
            Objetivo{.nombre = "soltar", .sobre = "manivela", .hecho = "manivelas", .item = item::herramienta,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/SonidoAlicate.wav"},
                               Mover{.objeto = "manivela", .rotacion = 60, .ms = 700, .retraso = 900},
                               OcultarBanda{"A"}},
                     .rechazo = {MostrarBanda{"B"}, Sonido{"Audio/CajaCerrada.wav"},
                                 Vaiven{"manivela", eng::Prop::rotation, {7, -7, 0}, 200}}},
            Recoger{.sobre = "manivela", .bandera = "manivelat", .item = item::manivela, .mensaje = "A",
                    .reclama = true, .cuando = suelta()},
            Recoger{.sobre = "mecha", .bandera = "mechat", .item = item::mecha, .mensaje = "A", .reclama = true},
            Atras{.destino = "E203MINAS"},
        }};
}

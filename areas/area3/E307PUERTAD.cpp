// The right river temple's door, blocked by a wooden column. The metal bar levers it down beside the door, which then
// leads in; the fallen column can be taken once it lies still.

#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"

using namespace selva::kit;

ESCENA(E307PUERTAD) {
    return {
        .sonidos = {kSonidoItem, "Audio/MoverMadera.wav"},
        .bloques = {
            Imagen{.nombre = "columna", .archivo = "Graficos/e307columna.png", .w = 73, .h = 258, .x = 245, .y = 225,
                   .mostrar = no(es("maderoq", 1))},
            Imagen{.nombre = "caida", .archivo = "Graficos/e307columna.png", .w = 73, .h = 258, .x = 425.87,
                   .y = 209.37, .rotacion = -14, .mostrar = es("maderoq", 1) && no(es("maderot", 1))},
            Objetivo{.nombre = "palanca", .sobre = "columna", .hecho = "maderoq", .item = item::barra,
                     .exito = {Sonido{kSonidoItem}, Fundir{"columna", 0, 500}, Fundir{"caida", 1, 500},
                               Vivo{"puerta"}, OcultarBanda{"A"}},
                     .uso = Uso::guarda,
                     .rechazo = {Sonido{"Audio/MoverMadera.wav"},
                                 Vaiven{.objeto = "columna", .propiedad = eng::Prop::x, .valores = {247, 243, 245},
                                        .ms = 50},
                                 MostrarBanda{"A"}}},
            // Not while it falls: it answers once it lies at full opacity.
            Recoger{.sobre = "caida", .bandera = "maderot", .item = item::madero, .mensaje = "B", .reclama = true,
                    .cuando = entero("caida")},
            // Over the standing column's place, once the way is clear.
            Zona{.nombre = "puerta", .zona = esquina(178, 94, 140, 226), .vivo = es("maderoq", 1),
                 .alTocar = {Ir{"E308ITEMPLOD"}}},
            Banda{.nombre = "A", .clave = "t307a", .ocultaOtras = false},
            Banda{.nombre = "B", .clave = "t102a", .color = kBlanco, .ocultaOtras = false},
            Atras{.destino = "E304ETEMPLOS"},
        }};
}

// Inside the sunken temple: a blade trap blinks across the way to the altar, its loop on channel 21. The heavy flat
// rock jams its centre blades, and the way on is open; once the altar's grate is cut, it is seen open in the distance.

#include "areas/kit/kit.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

// The blades blink for as long as the screen is shown: each time they stand fully shown or fully gone, they wait
// 400 ms and turn over in 150 ms. The side blades lead; the centre blades go with them while they are drawn.
void parpadear(Escena& e, bool apagar) {
    auto lados = e.objeto("lados"), centro = e.objeto("centro");
    eng::TweenOptions o;
    o.time = 150;
    o.delay = 400;
    e.pantalla().to(centro, {{eng::Prop::alpha, apagar ? 0.0f : 1.0f}}, o);
    o.onComplete = [&e, apagar] { parpadear(e, !apagar); };
    e.pantalla().to(lados, {{eng::Prop::alpha, apagar ? 0.0f : 1.0f}}, o);
}

}  // namespace

ESCENA(E319ITEMPLO) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
        .bloques = {
            Imagen{.nombre = "reja", .archivo = "Graficos/e319abierto.jpg", .w = 95, .h = 98, .x = 232.87, .y = 144.62,
                   .mostrar = es("cofresa", 1)},
            Imagen{.nombre = "piedra", .archivo = "Graficos/e319piedra.png", .w = 244, .h = 73, .x = 240, .y = 241.5,
                   .mostrar = es("piedragc", 1)},
            Imagen{.nombre = "centro", .archivo = "Graficos/e319centro.png", .w = 240, .h = 136, .x = 239, .y = 203.87},
            Imagen{.nombre = "lados", .archivo = "Graficos/e319lados.png", .w = 535, .h = 136, .x = 238.75, .y = 203.87},
            Codigo{[](Escena& e) {
                e.objeto("centro")->visible = !selva::estado().es("piedragc", 1);
                parpadear(e, true);
            }},
            Ambiente{"Audio/ColocarEspada.wav", 21},
            Banda{.nombre = "A", .clave = "t319a"},
            // Beneath the trap: live from the jam on, so the jamming touch itself does not lead on.
            Zona{.nombre = "paso", .zona = esquina(11, 50, 460, 220), .vivo = es("piedragc", 1),
                 .alTocar = {Ir{"E320ALTAR"}}},
            Objetivo{.nombre = "trampa", .zona = esquina(11, 50, 460, 220), .hecho = "piedragc",
                     .item = item::rocaPlana,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"piedra", 1, 500},
                               Hacer{[](Escena& e) { e.objeto("centro")->visible = false; }}, Vivo{"paso"},
                               OcultarBanda{"A"}},
                     .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("piedragc", 0)), {Vivo{"trampa", false}}}}},
            Atras{.destino = "E317TSUMERGIDO"},
        }};
}

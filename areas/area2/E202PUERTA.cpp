// Close-up of the mine door, shut with a padlock. The silver key from the river chest opens it; the doorway then
// leads into the mine.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E202PUERTA) {
    return {
        .sonidos = {kSonidoItem, "Audio/AbrirPuerta.wav", "Audio/ArmarioCerrado.wav"},
        .bloques = {
            Imagen{.nombre = "puerta", .archivo = "Graficos/e202puerta.png", .w = 150, .h = 264, .x = 228.62,
                   .y = 171.5, .mostrar = no(es("puertama", 1))},
            // Hangs from the middle of its top edge, where it swings.
            Imagen{.nombre = "candado", .archivo = "Graficos/e202candado.png", .w = 29, .h = 42, .x = 228.87,
                   .y = 150.5, .ref = eng::RefPoint::topCenter, .mostrar = no(es("puertama", 1))},
            Banda{.nombre = "A", .clave = "t202a"},
            Objetivo{.nombre = "abrir", .sobre = "puerta", .hecho = "puertama", .item = item::llavePlata,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/AbrirPuerta.wav"}, Fundir{"puerta", 0, 500},
                               Fundir{"candado", 0, 200}, Vivo{"entrada"}, OcultarBanda{"A"}},
                     .rechazo = {Sonido{"Audio/ArmarioCerrado.wav"},
                                 Vaiven{"candado", eng::Prop::rotation, {20, -20, 0}, 200}, MostrarBanda{"A"}}},
            // Above the door.
            Zona{.nombre = "entrada", .zona = esquina(110, 0, 243, 256), .vivo = es("puertama", 1),
                 .alTocar = {Ir{"E203MINAS"}}},
            Atras{.destino = "E201HUBMINA"},
        }};
}

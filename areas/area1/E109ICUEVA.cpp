// Inside the cave: the metal bar chips the rock off a gear panel, which leads to the gear puzzle. Once the puzzle is
// solved, the stone wheel rolls aside and opens the passage to the last area.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E109ICUEVA) {
    const Cond resuelto = es("pgresuelto", 1);
    return {
        .sonidos = {"Audio/PicarPiedra.wav", "Audio/MecanismoMetal.wav"},
        .bloques = {
            Imagen{.nombre = "resuelto", .archivo = "Graficos/e109resuelto.jpg", .w = 140, .h = 81, .x = 299.12,
                   .y = 189, .mostrar = es("panela", 1) && resuelto},
            Imagen{.nombre = "panel", .archivo = "Graficos/e109resolver.jpg", .w = 140, .h = 81, .x = 299.12,
                   .y = 189, .mostrar = es("panela", 1) && es("pgresuelto", 0)},
            Imagen{.nombre = "rueda", .archivo = "Graficos/e109rueda.png", .w = 184, .h = 185, .x = 100.62,
                   .y = 96.37, .poses = {{.cuando = resuelto && es("ruedaanimada", 1), .x = 330.12, .y = 118.37}}},
            Banda{.nombre = "A", .clave = "t109a"},
            // Over the panel: once the panel is uncovered it lets every touch through to it.
            Objetivo{.nombre = "pared", .zona = esquina(193, 136, 180, 100), .hecho = "panela", .item = item::barra,
                     .exito = {Sonido{"Audio/PicarPiedra.wav"}, Fundir{"panel", 1, 300}, Vivo{"pared", false}},
                     .uso = Uso::guarda,
                     .rechazo = {MostrarBanda{"A"}}},
            Zona{.nombre = "pasaje", .zona = esquina(0, 0, 193, 200), .vivo = resuelto, .alTocar = {Ir{"E601ENTRADA"}}},
            Zona{.nombre = "al puzzle", .sobre = "panel", .alTocar = {Si{es("pgresuelto", 0), {Ir{"E109PUZZLE"}}}}},
            UnaVez{.cuando = resuelto, .bandera = "ruedaanimada",
                   .pasos = {Sonido{"Audio/MecanismoMetal.wav"}, Vivo{"pasaje"},
                             Mover{.objeto = "rueda", .x = 330.12, .y = 118.37, .rotacion = 360, .ms = 5000}}},
            Atras{.destino = "E108CUEVA"},
        }};
}

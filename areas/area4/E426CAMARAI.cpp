// The inner chamber of courtyard C: its wall leads to the gem puzzle until that is solved. Then, on every visit
// until the flute is taken, a stone panel shrinks back and slides aside to bare the flute in its niche.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E426CAMARAI) {
    constexpr const char* kMover = "Audio/MoverPiedra.wav";
    const Cond resuelto = es("gemasr", 1);
    const Cond descubre = resuelto && es("flautat", 0);
    return {
        .sonidos = {kSonidoItem, kMover},
        .bloques = {
            Imagen{.nombre = "nicho", .archivo = "Graficos/e426agujero.png", .w = 141, .h = 67, .x = 226.12,
                   .y = 283.75, .mostrar = resuelto},
            // The panel takes no touches: the flute is taken through it as soon as it shows.
            Recoger{.imagen = {.nombre = "flauta", .archivo = "Graficos/e426flauta.png", .w = 94, .h = 26,
                               .x = 224.5, .y = 283.87, .mostrar = resuelto},
                    .bandera = "flautat", .item = item::flauta, .mensaje = "A", .reclama = true},
            Imagen{.nombre = "panel", .archivo = "Graficos/e426panel.png", .w = 141, .h = 67, .x = 226.12,
                   .y = 283.75, .mostrar = descubre},
            Imagen{.nombre = "cubierta", .archivo = "Graficos/e426cpanel.png", .w = 152, .h = 141, .x = 294.25,
                   .y = 214.75, .mostrar = descubre},
            AlEntrar{{Si{descubre,
                         {Sonido{kMover}, Mover{.objeto = "panel", .escala = 0.85f, .ms = 500},
                          Mover{.objeto = "panel", .x = 294, .y = 236, .ms = 2000, .retraso = 1000}}}}},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "pared", .zona = esquina(188, 40, 244, 191), .vivo = es("gemasr", 0),
                 .alTocar = {Ir{"E427GEMAS"}}},
            Atras{.destino = "E424PATIOC"},
        }};
}

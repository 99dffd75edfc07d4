// The arrival clearing, where play begins: the notebook to take, the trunk's close-up with the knife and the maps,
// and the hanging branches that the knife cuts to open the way to the stone steps. Tutorial bubbles guide the first
// actions; a paper on the ground opens the first note.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E101LLEGADA) {
    return {
        .sonidos = {kSonidoItem, "Audio/CortarMachete.wav", kSonidoPapel},
        .bloques = {
            Recoger{.imagen = {.nombre = "libreta", .archivo = "Graficos/e101libreta.png", .w = 101, .h = 54,
                               .x = 147, .y = 195.5},
                    .bandera = "libretat",
                    .ademas = {Ocultar{"globo1"}, Fundir{"globo2", 1, 300, 200}, Fundir{"globo2", 0, 1000, 3500}}},
            Imagen{.nombre = "mapas", .archivo = "Graficos/e101mapas.png", .w = 25, .h = 21, .x = 358.87,
                   .y = 142.62, .mostrar = no(es("mapast", 1))},
            Imagen{.nombre = "cuchillo", .archivo = "Graficos/e101cuchillo.png", .w = 20, .h = 56, .x = 319,
                   .y = 164.12, .mostrar = no(es("cuchillot", 1))},
            Imagen{.nombre = "ramas", .archivo = "Graficos/e101ramas.png", .w = 200, .h = 182, .x = 242.75, .y = 82,
                   .mostrar = no(es("ramasc", 1))},
            Objetivo{.nombre = "cortar", .sobre = "ramas", .hecho = "ramasc", .item = item::cuchillo,
                     .exito = {Sonido{"Audio/CortarMachete.wav"}, Fundir{"ramas", 0, 1000}, Vivo{"gradas"},
                               OcultarBanda{"A"}, Ocultar{"globo3"}},
                     .uso = Uso::guarda,
                     .rechazo = {Ocultar{"globo1"}, MostrarBanda{"A"}}},
            Motas{1.5f},
            Banda{.nombre = "A", .clave = "t101a"},
            // Shown on every arrival until the notebook or the knife is taken.
            Globo{.nombre = "globo1", .x = 395, .y = 55, .escalaX = -1.3f, .escalaY = 1.3f, .clave = "guia01",
                  .tx = 400, .ty = 52, .mostrado = no(es("libretat", 1)) && no(es("cuchillot", 1))},
            Globo{.nombre = "globo2", .x = 70, .y = 115, .escalaX = 1.25f, .escalaY = 1.25f, .clave = "guia04",
                  .tx = 75, .ty = 120},
            // Between taking the knife and cutting the branches.
            Globo{.nombre = "globo3", .x = 395, .y = 55, .escalaX = -1.3f, .escalaY = 1.3f, .clave = "guia05",
                  .tx = 400, .ty = 52, .mostrado = es("cuchillot", 1) && es("ramasc", 0)},
            AlEntrar{{Fundir{"globo1", 0, 1000, 5000}}},
            Zona{.nombre = "gradas", .zona = esquina(140, 5, 170, 118), .vivo = es("ramasc", 1),
                 .alTocar = {Ir{"E103GRADAS"}}},
            // Over parts of the branches and of the way to the steps: a touch there goes to the trunk alone.
            Zona{.nombre = "tronco", .zona = esquina(264, 115, 159, 111), .alTocar = {CerrarNota{}, Ir{"E102TRONCO"}},
                 .reclama = true},
            Nota{.nombre = "papel", .zona = centro(330, 255, 87, 50), .pop = "POP01"},
        }};
}

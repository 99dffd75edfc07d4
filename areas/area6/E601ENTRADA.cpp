// The entrance of the last area, beyond the cave's stone wheel: the pickaxe lies here, and an anchor above the
// valley takes the zip line, whose hook then carries the player across to the landing by the central temple. A
// path climbs to the lookout.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr const char* kColocar = "Audio/ColocarMetal.wav";
constexpr const char* kTirolesa = "Audio/stirolesa.wav";
// The anchor and the ride share this rectangle: the anchor lies above and lets every touch through.
constexpr Caja kAncla = esquina(0, 0, 238, 160);

}  // namespace

ESCENA(E601ENTRADA) {
    return {
        .sonidos = {kSonidoItem, kColocar, kTirolesa},
        .bloques = {
            Imagen{.nombre = "gancho", .archivo = "Graficos/e601hook.png", .w = 38, .h = 75, .x = 121.37f,
                   .y = 124.5f, .mostrar = es("ganchoc", 1)},
            Banda{.nombre = "A", .clave = "t601a"},
            Banda{.nombre = "B", .clave = "t109b", .color = kBlanco},
            // One ride: the hook slides down the line, and the landing shows it arriving.
            Zona{.nombre = "viaje", .zona = kAncla, .vivo = es("ganchoc", 1),
                 .alTocar = {Vivo{"viaje", false}, Sonido{kTirolesa},
                             Mover{.objeto = "gancho", .x = 189.12f, .y = 130, .escala = 0.4f, .ms = 600},
                             Esperar{600, {Ir{"E611CROCA"}}}}},
            // The touch that fixes the hook does not ride: the ride comes alive for the next one.
            Objetivo{.nombre = "ancla", .zona = kAncla, .hecho = "ganchoc", .item = item::tirolesa,
                     .exito = {Sonido{kSonidoItem}, Sonido{kColocar}, Fundir{"gancho", 1, 300}, OcultarBanda{"A"},
                               Vivo{"viaje"}},
                     .rechazo = {MostrarBanda{"A"}}},
            Zona{.nombre = "aMirador", .zona = esquina(340, 0, 170, 250), .alTocar = {Ir{"E602MIRADOR"}}},
            // Above the way to the lookout, which its right edge overlaps.
            Recoger{.imagen = {.nombre = "pico", .archivo = "Graficos/e108pico.png", .w = 77, .h = 94, .x = 307.87f,
                               .y = 164.62f},
                    .bandera = "picot", .item = item::pico, .mensaje = "B", .fundido = 100, .reclama = true},
            Atras{.destino = "E109ICUEVA"},
        }};
}

// The bridge to the village, shut by a gate. The spear set in the bridge mechanism works as a lever and raises it.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E212PUENTE) {
    const Cond puesta = es("lanzac", 1);
    return {
        .sonidos = {kSonidoItem, "Audio/MoverMadera.wav", "Audio/ColocarMetal.wav", "Audio/PalancaMetal.wav",
                    "Audio/GiroMecanismo.wav"},
        .bloques = {
            Imagen{.nombre = "reja", .archivo = "Graficos/e212reja.png", .w = 226, .h = 154, .x = 49.5, .y = 15.87,
                   .mostrar = no(puesta)},
            Imagen{.nombre = "lanza", .archivo = "Graficos/e212lanza.png", .w = 93, .h = 125, .x = 415.5, .y = 153.62,
                   .mostrar = puesta, .poses = {{.cuando = puesta, .x = 444.75f, .y = 176.62f}}},
            Hojas{},
            Banda{.nombre = "A", .clave = "t212a"},
            Banda{.nombre = "B", .clave = "t212b"},
            Zona{.nombre = "sacudir", .sobre = "reja",
                 .alTocar = {Sonido{"Audio/MoverMadera.wav"}, Vaiven{"reja", eng::Prop::x, {51.5f, 47.5f, 49.5f}, 50},
                             MostrarBanda{"A", 150}}},
            Objetivo{.nombre = "mecanismo", .zona = esquina(267, 146, 213, 116), .hecho = "lanzac", .item = 5,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"lanza", 1, 300},
                               Mover{.objeto = "lanza", .x = 444.75f, .y = 176.62f, .ms = 1000},
                               Esperar{1000, {Sonido{"Audio/PalancaMetal.wav"}, Sonido{"Audio/GiroMecanismo.wav"}}},
                               Mover{.objeto = "reja", .y = -120, .ms = 2000, .retraso = 1000},
                               Vivo{"aldea"}, OcultarBanda{"A"}, Vivo{"mecanismo", false}},
                     .rechazo = {MostrarBanda{"B"}}},
            AlEntrar{{Si{no(es("lanzac", 0)), {Vivo{"mecanismo", false}}}}},
            // Over the gate: once the way is open a touch here goes across, and no longer rattles the rising gate.
            Zona{.nombre = "aldea", .zona = esquina(0, 0, 267, 200), .vivo = puesta, .alTocar = {Ir{"E213ALDEA"}},
                 .reclama = true},
            Atras{.destino = "E206ARBOL", .reclama = true},
        }};
}

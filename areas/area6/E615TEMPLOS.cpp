// The great hall: four doorways lead to the shrines of water, air, earth and fire. Once all four statuettes stand
// in their shrines, the last temple rises from below the hall as the ground shakes, on the first entry after, and
// stands there from then on; the shrines can no longer be entered. A paper lies at the hall's foot.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E615TEMPLOS) {
    const Cond todas = es("totemac", 1) && es("totemvc", 1) && es("totemgc", 1) && es("totemrc", 1);
    const Cond alzado = todas && es("templol", 1);
    // The doorways are dead from the build on whenever all four stand.
    const Pasos alzar = {Sonido{"Audio/stemblor.wav", 3000}, Mostrar{"delante"}, Mostrar{"templo"},
                         Mover{.objeto = "templo", .y = 115, .ms = 3000}, Sacudida{.d = 25, .veces = 32}};
    return {
        .sonidos = {kSonidoPapel, "Audio/stemblor.wav"},
        .bloques = {
            // It takes touches from the moment it shows, also while it rises.
            Imagen{.nombre = "templo", .archivo = "Graficos/e615templo.png", .w = 264, .h = 264, .x = 242.87f, .y = 440,
                   .mostrar = alzado, .poses = {{.cuando = alzado, .y = 115}}},
            // In front of the temple's foot.
            Imagen{.nombre = "delante", .archivo = "Graficos/e615ctemplo.png", .w = 253, .h = 154, .x = 241.87f,
                   .y = 275, .mostrar = alzado},
            Zona{.nombre = "aTemplo", .sobre = "templo", .alTocar = {Ir{"E620PUERTA"}}},
            Zona{.nombre = "aAgua", .zona = esquina(11, 40, 116, 183), .vivo = no(todas), .alTocar = {Ir{"E616ITEMPLOA"}}},
            Zona{.nombre = "aAire", .zona = esquina(126, 68, 85, 142), .vivo = no(todas), .alTocar = {Ir{"E617ITEMPLOB"}}},
            Zona{.nombre = "aTierra", .zona = esquina(268, 68, 93, 142), .vivo = no(todas),
                 .alTocar = {Ir{"E618ITEMPLOC"}}},
            Zona{.nombre = "aFuego", .zona = esquina(361, 40, 116, 183), .vivo = no(todas),
                 .alTocar = {Ir{"E619ITEMPLOD"}}},
            // The paper claims its touch.
            Zona{.nombre = "papel", .zona = centro(249, 308, 90, 50), .alTocar = {AbrirNota{"POP10"}}, .reclama = true},
            // Over a corner of the water shrine's doorway.
            Atras{.destino = "E614ITEMPLO"},
            UnaVez{.cuando = todas, .bandera = "templol", .pasos = alzar},
        }};
}

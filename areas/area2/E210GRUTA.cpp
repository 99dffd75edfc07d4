// The grotto behind the stopped waterfall. A heavy grate shuts the passage inward: the rope hauls it up, but only
// the anchor wedged in the floor holds it there; without the anchor it falls straight back.

#include "areas/kit/kit.h"
#include "engine/Audio.h"

using namespace selva::kit;

namespace {

constexpr const char* kCuerda = "Audio/SonidoCuerda.wav";
// The haul that falls back is over once the rope has faded out.
constexpr double kIzadaSinAncla = 2100;

// The rope sound twice, one run after the other.
void cuerdaDosVeces(Escena& e) {
    eng::PlayOptions o;
    o.loops = 1;
    eng::audio().play(e.pantalla().loadSound(kCuerda), o);
}

}  // namespace

ESCENA(E210GRUTA) {
    const Cond arriba = es("rejal", 1);
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", kCuerda, "Audio/AbrirCloset.wav", "Audio/MoverMadera.wav"},
        .bloques = {
            Imagen{.nombre = "reja", .archivo = "Graficos/e210reja.png", .w = 149, .h = 110, .x = 310.25, .y = 133.87,
                   .poses = {{.cuando = arriba, .y = 70.12f}}},
            Imagen{.nombre = "delante", .archivo = "Graficos/e210creja.png", .w = 74, .h = 50, .x = 354.25,
                   .y = 174.62},
            Imagen{.nombre = "ancla", .archivo = "Graficos/e210ancla.png", .w = 82, .h = 129, .x = 168.5, .y = 170.37,
                   .mostrar = es("anclac", 1)},
            Imagen{.nombre = "punta", .archivo = "Graficos/e210cuerdap.png", .w = 17, .h = 89, .x = 303.12, .y = 47,
                   .mostrar = arriba, .poses = {{.cuando = arriba, .y = -16.75f}}},
            Imagen{.nombre = "techo", .archivo = "Graficos/e210ccuerda.jpg", .w = 37, .h = 37, .x = 303.25,
                   .y = -13.62},
            Imagen{.nombre = "cuerda", .archivo = "Graficos/e210cuerdal.png", .w = 151, .h = 135, .x = 238.25,
                   .y = 68.5, .mostrar = arriba},
            Imagen{.nombre = "nudo", .archivo = "Graficos/e210nudo.png", .w = 54, .h = 31, .x = 156.37, .y = 113.87,
                   .mostrar = arriba},
            Hojas{.tipos = {2, 3}},
            Banda{.nombre = "A", .clave = "t210a"},
            Banda{.nombre = "B", .clave = "t210b"},
            Banda{.nombre = "C", .clave = "t210c"},
            // Hauled while the grate is down; tied, it answers no more.
            Objetivo{.nombre = "izar", .sobre = "reja", .item = 2,
                     .exito = {Si{es("anclac", 1),
                                  {Hacer{cuerdaDosVeces}, Fundir{"cuerda", 1, 200}, Fundir{"punta", 1, 200},
                                   Mover{.objeto = "reja", .y = 70.12f, .ms = 2000, .retraso = 200},
                                   Mover{.objeto = "punta", .y = -16.75f, .ms = 2000, .retraso = 200},
                                   Fundir{"nudo", 1, 200, 2200}, Vivo{"pasaje"}, OcultarBanda{"B"}, Fijar{"rejal"},
                                   Vivo{"izar", false}, Remover{}},
                                  // Nothing holds it: up, and straight back down. Until the rope is gone again the
                                  // grate takes no touch, so no other haul can mix its steps with these.
                                  {Vivo{"izar", false}, Esperar{kIzadaSinAncla, {Vivo{"izar"}}},
                                   Sonido{kCuerda}, Fundir{"cuerda", 1, 200}, Fundir{"punta", 1, 200},
                                   Mover{.objeto = "reja", .y = 93.87f, .ms = 1000, .retraso = 200},
                                   Mover{.objeto = "punta", .y = 7, .ms = 1000, .retraso = 200},
                                   MostrarBanda{"C", 1200}, Esperar{1200, {Sonido{"Audio/AbrirCloset.wav"}}},
                                   Mover{.objeto = "reja", .y = 133.87f, .ms = 200, .retraso = 1300},
                                   Mover{.objeto = "punta", .y = 47, .ms = 200, .retraso = 1300},
                                   Fundir{"cuerda", 0, 200, 1900}, Fundir{"punta", 0, 200, 1900}, OcultarBanda{"B"},
                                   CerrarBarra{}}}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"B"}, Sonido{"Audio/MoverMadera.wav"},
                                 Vaiven{"reja", eng::Prop::y, {132.87f, 134.87f, 133.87f}, 50}}},
            AlEntrar{{Si{no(es("rejal", 0)), {Vivo{"izar", false}}}}},
            // Over the grate; it never keeps a touch.
            Zona{.nombre = "pasaje", .zona = esquina(242, 76, 141, 114), .vivo = arriba,
                 .alTocar = {Ir{"E211IGRUTA"}}},
            Objetivo{.nombre = "suelo", .zona = esquina(99, 167, 132, 124), .hecho = "anclac", .item = 26,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"ancla", 1, 200},
                               OcultarBanda{"A"}, Vivo{"suelo", false}},
                     .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{es("anclac", 1), {Vivo{"suelo", false}}}}},
            Atras{.destino = "E207CASCADA", .reclama = true},
        }};
}

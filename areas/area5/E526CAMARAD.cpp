// The arrow-trap chamber: two flights of arrows cross the room without end in front of a green statuette, out of
// reach. The blue lenses show the target marks on the pillars; the mallet struck on the room shakes it, and the
// statuette topples to the floor, where it can be taken.

#include "areas/kit/kit.h"
#include "engine/Context.h"

using namespace selva::kit;

namespace {

constexpr const char* kMetal = "Audio/ColocarMetal.wav";
constexpr const char* kCampana = "Audio/Campana.wav";
constexpr int kCanalFlechas = 22;

// Both flights from their start across the room in 600 ms; when the left-flying one arrives, again.
void volar(Escena& e) {
    auto derecha = e.objeto("flechasD");
    auto izquierda = e.objeto("flechasI");
    derecha->x = 0;
    izquierda->x = 500;
    e.pantalla().to(derecha, {{eng::Prop::x, 500}}, {.time = 600});
    e.pantalla().to(izquierda, {{eng::Prop::x, 0}}, {.time = 600, .onComplete = [&e] { volar(e); }});
}

// The statuette lies on the floor: toppled, and its fall is over.
Cond tendida() {
    return es("tvcaido", 1) && Cond{[](const Escena& e) { return e.objeto("estatua")->rotation == 90; }};
}

const Pasos kMazo = {OcultarBanda{"A"},
                     Sonido{kMetal},
                     Sonido{kCampana},
                     Sacudida{.d = 25, .veces = 10},
                     Fijar{"tvcaido"},
                     Mover{.objeto = "estatua", .y = 290, .rotacion = 90, .ms = 500, .retraso = 600},
                     Esperar{1100, {Sonido{kMetal}}},
                     CerrarBarra{}};

}  // namespace

ESCENA(E526CAMARAD) {
    return {
        .sonidos = {kSonidoItem, kMetal, kCampana},
        .bloques = {
            Imagen{.nombre = "estatua", .archivo = "Graficos/e526estatua.png", .w = 40, .h = 92, .x = 246.25,
                   .y = 117.62, .poses = {{.cuando = es("tvcaido", 1), .y = 290, .rotacion = 90}}},
            Imagen{.nombre = "signo", .archivo = "Graficos/e526signo.png", .w = 42, .h = 32, .x = 247, .y = 59,
                   .escalaX = 0.8f, .escalaY = 0.8f},
            Imagen{.nombre = "flechasD", .archivo = "Graficos/e526flechas.png", .w = 123, .h = 158, .x = 0,
                   .y = 106.25},
            Imagen{.nombre = "flechasI", .archivo = "Graficos/e526flechas.png", .w = 123, .h = 158, .x = 500,
                   .y = 141.37, .escalaX = -1},
            Imagen{.nombre = "columnaD", .archivo = "Graficos/e525cderecha.png", .w = 99, .h = 384, .x = 474.5,
                   .y = 160},
            Imagen{.nombre = "columnaI", .archivo = "Graficos/e525cizquierda.png", .w = 97, .h = 385, .x = 4.37,
                   .y = 160},
            Imagen{.nombre = "diana1", .archivo = "Graficos/e525target.png", .w = 41, .h = 67, .x = 455, .y = 140,
                   .mostrar = nunca()},
            Imagen{.nombre = "diana2", .archivo = "Graficos/e525target.png", .w = 41, .h = 67, .x = 24, .y = 140,
                   .escalaX = -1, .mostrar = nunca()},
            Codigo{volar},
            Ambiente{"Audio/flechas.wav", kCanalFlechas},
            Banda{.nombre = "A", .clave = "t421a", .opacidad = 0.7f},
            // The room itself takes the items: the lenses every time, the mallet once.
            Objetivo{.nombre = "sala", .sobre = "fondo", .item = item::lentesAzules,
                     .exito = {OcultarBanda{"A"}, Sonido{kSonidoItem}, Fundir{"diana1", 1, 1000},
                               Fundir{"diana2", 1, 1000}},
                     .uso = Uso::guarda,
                     .otras = {{.items = {item::maza}, .pasos = {Si{es("tvcaido", 0), kMazo}}}}},
            // Standing, it is out of reach whatever the player holds; lying, it is taken.
            Recoger{.sobre = "estatua", .bandera = "totemvt", .item = item::estatuillaVerde, .reclama = true,
                    .cuando = tendida()},
            Zona{.nombre = "lejos", .sobre = "estatua", .alTocar = {Si{es("tvcaido", 0), {MostrarBanda{"A"}}}},
                 .reclama = true},
            Atras{.destino = "E525TEMPLOD", .antes = {Parar{kCanalFlechas}}},
        }};
}

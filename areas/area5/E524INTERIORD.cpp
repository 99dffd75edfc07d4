// The right temple's interior: five blue keys hang on five chains. Taking a key lifts the other four chains out of
// reach, so only one key is ever off its chain; a key goes back by hanging it on its own chain, which lowers the
// others again. Only one of the keys opens the chest of the left temple.

#include <array>
#include <string>

#include "areas/kit/kit.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr const char* kSonido = "Audio/GirarValvula.wav";
constexpr float kAlzada = 150;  // how much higher a raised chain and its key hang
constexpr double kMs = 500;

struct Cadena {
    float x, y, llaveY;
    bool espejo;
};
constexpr std::array<Cadena, 5> kCadenas = {{{121.25f, 36, 193.87f, true},
                                             {191.75f, 45, 203, false},
                                             {252.75f, 26.75f, 184.75f, false},
                                             {312.87f, 36.5f, 194.5f, true},
                                             {382.87f, 32, 189.5f, false}}};

std::string cadena(std::size_t i) { return "cadena" + std::to_string(i + 1); }
std::string llave(std::size_t i) { return "llave" + std::to_string(i + 1); }
std::string bandera(std::size_t i) { return "llavea" + std::to_string(i + 1) + "t"; }
int llaveAzul(std::size_t i) { return item::llaveAzul1 + static_cast<int>(i); }

// Only a chain standing exactly at its resting height is within reach: not while it moves, not raised.
bool enReposo(Escena& e, std::size_t i) { return e.objeto(cadena(i))->y == kCadenas[i].y; }

// A chain with its key to its resting height or raised, from where they stand.
void mover(Escena& e, std::size_t i, bool alzar) {
    const float alza = alzar ? kAlzada : 0;
    e.ejecutar(Pasos{Mover{.objeto = cadena(i), .y = kCadenas[i].y - alza, .ms = kMs},
                     Mover{.objeto = llave(i), .y = kCadenas[i].llaveY - alza, .ms = kMs}});
}

void moverOtras(Escena& e, std::size_t menos, bool alzar) {
    for (std::size_t i = 0; i < kCadenas.size(); ++i)
        if (i != menos) mover(e, i, alzar);
}

// The key claims nothing: the touch goes on to its chain, which finds nothing selected.
void tomar(Escena& e, std::size_t i) {
    if (!enReposo(e, i) || !estado().es(bandera(i), 0)) return;
    e.sonar(kSonido);
    e.ejecutar(Ocultar{llave(i)});
    estado().fijar(bandera(i), 1);
    agregarItem(llaveAzul(i));
    moverOtras(e, i, true);
}

void colgar(Escena& e, std::size_t i) {
    if (!enReposo(e, i) || ItemSeleccionado() != llaveAzul(i)) return;
    e.sonar(kSonido);
    e.ejecutar(Mostrar{llave(i)});
    removerItem();
    estado().fijar(bandera(i), 0);
    moverOtras(e, i, false);
}

// A key out on entry: its chain stays within reach and the others rise again.
void alEntrar(Escena& e) {
    bool fuera = false;
    for (std::size_t i = 0; i < kCadenas.size(); ++i) fuera = fuera || estado().es(bandera(i), 1);
    if (!fuera) return;
    for (std::size_t i = 0; i < kCadenas.size(); ++i)
        if (!estado().es(bandera(i), 1)) mover(e, i, true);
}

}  // namespace

ESCENA(E524INTERIORD) {
    Definicion d{.fondo = "Graficos/E520ITEMPLO.jpg", .sonidos = {kSonido}};
    for (std::size_t i = 0; i < kCadenas.size(); ++i) {
        const Cadena& c = kCadenas[i];
        const float sx = c.espejo ? -1.f : 1.f;
        d.bloques.push_back(Imagen{.nombre = cadena(i), .archivo = "Graficos/e520cadena.png", .w = 26, .h = 295,
                                   .x = c.x, .y = c.y, .escalaX = sx});
        d.bloques.push_back(Imagen{.nombre = llave(i), .archivo = "Graficos/e520azul.png", .w = 33, .h = 63, .x = c.x,
                                   .y = c.llaveY, .escalaX = sx, .mostrar = no(es(bandera(i), 1))});
        d.bloques.push_back(Zona{.nombre = cadena(i) + ".colgar", .sobre = cadena(i),
                                 .alTocar = {Hacer{[i](Escena& e) { colgar(e, i); }}}});
        d.bloques.push_back(Zona{.nombre = llave(i) + ".tomar", .sobre = llave(i),
                                 .alTocar = {Hacer{[i](Escena& e) { tomar(e, i); }}}});
    }
    d.bloques.push_back(Codigo{alEntrar});
    d.bloques.push_back(Atras{.destino = "E523DERECHA"});
    return d;
}

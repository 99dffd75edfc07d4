// The tile board of the left temple: sixteen tiles of heavenly bodies, swapped in pairs (pick one, then touch
// another) until a sun stands on each of four marked cells. The board then shows the chamber behind it, shut by a
// clasp that the red key opens; in it lie the red lenses.

#include <array>
#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr const char* kPieza = "Audio/ColocarMetal.wav";
constexpr const char* kPiedra = "Audio/BotonPiedra.wav";
constexpr std::array<float, 4> kX = {155.25f, 225.25f, 295.25f, 365.25f};
constexpr std::array<float, 4> kY = {40, 110, 180, 250};
// Column by column on every entry; the suns start in column 4.
constexpr std::array<const char*, 4> kAstros = {"Graficos/e524saturno.jpg", "Graficos/e524cometa.jpg",
                                                "Graficos/e524luna.jpg", "Graficos/e524sol.jpg"};
constexpr int kSol = 3;
// The cells that want a sun, as (column, row) from 0: column 1 row 2, column 2 row 4, column 3 row 1, column 4 row 3.
constexpr std::array<std::array<int, 2>, 4> kCeldasSol = {{{0, 1}, {1, 3}, {2, 0}, {3, 2}}};

struct Celda {
    int col, fila;
};

// What one visit knows: where each tile stands and which one is picked. Tile t starts in column t / 4, row t % 4.
struct Tablero {
    std::array<Celda, 16> celdas{};
    int elegida = -1;
};

std::string ficha(int t) { return "ficha" + std::to_string(t + 1); }
int astro(int t) { return t / 4; }

bool resuelto(const Tablero& b) {
    for (const auto& c : kCeldasSol) {
        bool sol = false;
        for (int t = 0; t < 16; ++t)
            sol = sol || (astro(t) == kSol && b.celdas[t].col == c[0] && b.celdas[t].fila == c[1]);
        if (!sol) return false;
    }
    return true;
}

void colocar(Escena& e, const Tablero& b, int t) {
    e.objeto(ficha(t))->setPosition(kX[b.celdas[t].col], kY[b.celdas[t].fila]);
}

void escala(Escena& e, int t, float s) {
    auto o = e.objeto(ficha(t));
    o->xScale = o->yScale = s;
}

const Pasos kAbrirCamara = {Sonido{kSonidoItem}, Sonido{kPiedra}, Fundir{"camara", 1, 500}, Fundir{"lentes", 1, 500},
                            Fundir{"arriba", 1, 500}, Fundir{"abajo", 1, 500}, Fijar{"astrosr"}};

void tocar(Escena& e, Tablero& b, int t) {
    if (!estado().es("astrosr", 0)) return;
    if (b.elegida < 0) {
        b.elegida = t;
        escala(e, t, 0.95f);
        e.sonar(kPieza);
        return;
    }
    if (b.elegida == t) {
        b.elegida = -1;
        escala(e, t, 1);
        e.sonar(kPieza);
        return;
    }
    e.sonar(kPiedra);
    const int otra = b.elegida;
    b.elegida = -1;
    escala(e, otra, 1);
    std::swap(b.celdas[otra], b.celdas[t]);
    colocar(e, b, otra);
    colocar(e, b, t);
    eng::log(ficha(t) + " " + ficha(otra));
    if (resuelto(b)) e.ejecutar(kAbrirCamara);
}

}  // namespace

ESCENA(E524PUZZLE) {
    auto b = std::make_shared<Tablero>();
    const Cond resueltoAlEntrar = es("astrosr", 1);
    const Cond abierto = es("cerrojora", 1);
    Definicion d{.sonidos = {kSonidoItem, kPieza, kPiedra}};
    for (int t = 0; t < 16; ++t) {
        b->celdas[t] = {t / 4, t % 4};
        d.bloques.push_back(Imagen{.nombre = ficha(t), .archivo = kAstros[astro(t)], .w = 70, .h = 70,
                                   .x = kX[t / 4], .y = kY[t % 4]});
        d.bloques.push_back(Zona{.nombre = ficha(t) + ".tocar", .sobre = ficha(t), .vivo = es("astrosr", 0),
                                 .alTocar = {Hacer{[b, t](Escena& e) { tocar(e, *b, t); }}}, .reclama = true});
    }
    // No touch of its own: the tiles beneath it answer.
    d.bloques.push_back(Imagen{.nombre = "marco", .archivo = "Graficos/e524over.png", .w = 281, .h = 281, .x = 260.25,
                               .y = 144});
    // Behind the board, shown once it is solved.
    d.bloques.push_back(Imagen{.nombre = "camara", .archivo = "Graficos/e524camara.png", .w = 153, .h = 152,
                               .x = 260.12f, .y = 144.75f, .mostrar = resueltoAlEntrar});
    d.bloques.push_back(Recoger{.imagen = {.nombre = "lentes", .archivo = "Graficos/e524lentes.png", .w = 111, .h = 60,
                                           .x = 263.62f, .y = 165.37f, .mostrar = resueltoAlEntrar},
                                .bandera = "lentesrt", .item = item::lentesRojas, .mensaje = "A", .fundido = 100,
                                .cuando = abierto});
    d.bloques.push_back(Imagen{.nombre = "arriba", .archivo = "Graficos/e524arriba.png", .w = 139, .h = 70,
                               .x = 259.87f, .y = 110.5f, .mostrar = resueltoAlEntrar,
                               .poses = {{.cuando = abierto, .y = 39}}});
    d.bloques.push_back(Imagen{.nombre = "abajo", .archivo = "Graficos/e524abajo.png", .w = 139, .h = 70, .x = 259.87f,
                               .y = 179.37f, .mostrar = resueltoAlEntrar, .poses = {{.cuando = abierto, .y = 251}}});
    d.bloques.push_back(Banda{.nombre = "A", .clave = "t102a"});
    d.bloques.push_back(Banda{.nombre = "B", .clave = "t202a"});
    // The clasp answers on its upper half, once that shows.
    d.bloques.push_back(Objetivo{.nombre = "cierre", .sobre = "arriba", .hecho = "cerrojora", .item = item::llaveRoja,
                                 .exito = {Sonido{kSonidoItem}, Sonido{kPiedra},
                                           Mover{.objeto = "arriba", .y = 39, .ms = 500},
                                           Mover{.objeto = "abajo", .y = 251, .ms = 500}, OcultarBanda{"B"}},
                                 .rechazo = {Sonido{kPieza}, MostrarBanda{"B"}}});
    d.bloques.push_back(Atras{.destino = "E520INTERIORI"});
    return d;
}

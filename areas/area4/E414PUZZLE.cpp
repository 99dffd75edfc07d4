// The sliding tiles on the slab of courtyard A: eight tiles on a 3 x 3 board, dealt afresh on every visit. With the
// gap in the centre the picture is whole, and the gold ring that lies beneath the board comes up to be taken. Every
// deal can be solved; the skip button is there for a player who would rather not.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr std::array<float, 3> kColumnas = {195, 253, 311};
constexpr std::array<float, 3> kFilas = {119, 177, 235};
// Tile n's picture, by its cell in the finished picture.
constexpr std::array<const char*, 8> kFichas = {"Graficos/e414a1.png", "Graficos/e414a2.png", "Graficos/e414a3.png",
                                                "Graficos/e414b1.png", "Graficos/e414b3.png", "Graficos/e414c1.png",
                                                "Graficos/e414c2.png", "Graficos/e414c3.png"};
// Read row by row, 0 for the gap: "1234 5678".
constexpr std::array<int, 9> kMeta = {1, 2, 3, 4, 0, 5, 6, 7, 8};
constexpr const char* kDeslizar = "Audio/BotonPiedra.wav";

struct Tablero {
    std::array<int, 9> celdas{};
    bool bloqueado = false;
};

std::string nombreFicha(int n) { return "ficha" + std::to_string(n); }

bool isEmpty(const Tablero& t, int celda) { return t.celdas[celda] == 0; }

// Pairs of tiles out of order, reading the tiles row by row.
int inversiones(const std::array<int, 8>& lista) {
    int n = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        for (std::size_t j = i + 1; j < lista.size(); ++j) n += lista[i] > lista[j];
    return n;
}

// Ten shuffles of 1..8, each from the last place down to the second, swapping with a place from the first to it;
// the gap goes top left and the tiles fill the other cells in reading order. On a board three wide a deal comes out
// exactly when its tiles are out of order in an even number of pairs, as in the finished picture; an odd deal has
// its first two tiles swapped, which makes it even and leaves every solvable deal as likely as any other.
std::array<int, 9> repartir() {
    std::array<int, 8> lista{1, 2, 3, 4, 5, 6, 7, 8};
    for (int vez = 0; vez < 10; ++vez)
        for (int n = 8; n >= 2; --n) std::swap(lista[n - 1], lista[eng::randomInt(1, n) - 1]);
    if (inversiones(lista) % 2 != 0) std::swap(lista[0], lista[1]);
    std::array<int, 9> celdas{};
    std::copy(lista.begin(), lista.end(), celdas.begin() + 1);
    return celdas;
}

void colocar(Escena& e, const Tablero& t, int celda) {
    auto o = e.objeto(nombreFicha(t.celdas[celda]));
    o->setPosition(kColumnas[celda % 3], kFilas[celda / 3]);
}

void mostrarTablero(const Tablero& t) {
    std::string linea;
    for (int c = 0; c < 9; ++c) {
        linea += t.celdas[c] ? static_cast<char>('0' + t.celdas[c]) : ' ';
        if (c % 3 == 2 && c < 8) linea += '|';
    }
    eng::log(linea);
}

// The ring comes up in front of the board; the buttons stay above it.
void levantarAnillo(Escena& e) {
    for (const char* n : {"anillo", "saltar", "atras"})
        if (auto o = e.objeto(n)) o->toFront();
}

void resolver(Escena& e, Tablero& t) {
    estado().fijar("slider", 1);
    e.sonar(kSonidoItem);
    t.bloqueado = true;
    levantarAnillo(e);
}

// Every touch on a tile is claimed, also while the board is locked.
void mover(Escena& e, Tablero& t, int ficha) {
    if (t.bloqueado) return;
    const int celda = static_cast<int>(std::find(t.celdas.begin(), t.celdas.end(), ficha) - t.celdas.begin());
    int hueco = 0;
    while (!isEmpty(t, hueco)) ++hueco;
    int paso = 0;
    if (celda / 3 == hueco / 3)
        paso = celda > hueco ? 1 : -1;
    else if (celda % 3 == hueco % 3)
        paso = celda > hueco ? 3 : -3;
    else
        return;
    // Every tile from the gap to the one touched moves one cell toward the gap, in one move.
    int movidas = 0;
    for (int c = hueco; c != celda; c += paso) {
        t.celdas[c] = t.celdas[c + paso];
        colocar(e, t, c);
        ++movidas;
    }
    t.celdas[celda] = 0;
    for (int i = 0; i < movidas; ++i) e.sonar(kDeslizar);
    mostrarTablero(t);
    if (t.celdas == kMeta) resolver(e, t);
}

void construir(Escena& e, const std::shared_ptr<Tablero>& t) {
    const bool resuelto = estado().es("slider", 1);
    t->celdas = repartir();
    t->bloqueado = resuelto;
    for (int c = 0; c < 9; ++c) {
        const int n = t->celdas[c];
        if (n == 0) continue;
        auto img = e.pantalla().image(e.grupo(), kFichas[n - 1], 58, 58);
        img->alpha = resuelto ? 0 : 1;
        e.nombrar(nombreFicha(n), img);
        colocar(e, *t, c);
        e.alTocar(nombreFicha(n), [&e, t, n](eng::TouchEvent& toque) {
            if (toque.phase == eng::Phase::ended) mover(e, *t, n);
            return true;
        });
    }
    mostrarTablero(*t);
}

}  // namespace

ESCENA(E414PUZZLE) {
    auto t = std::make_shared<Tablero>();
    Pasos saltar{Sonido{kSonidoItem}, Fijar{"slider"},
                 Hacer{[t](Escena& e) {
                     t->bloqueado = true;
                     levantarAnillo(e);
                 }}};
    for (int n = 1; n <= 8; ++n) saltar.push_back(Ocultar{nombreFicha(n)});
    return {
        .sonidos = {kSonidoItem, kDeslizar},
        .bloques = {
            // Beneath the board, it shows only under the gap until it comes up.
            Recoger{.imagen = {.nombre = "anillo", .archivo = "Graficos/e405medio.png", .w = 143, .h = 143, .x = 254,
                               .y = 177, .escalaX = 1.11f, .escalaY = 1.11f},
                    .bandera = "aromt", .item = 57, .reclama = true, .cuando = es("slider", 1)},
            Codigo{[t](Escena& e) { construir(e, t); }},
            Imagen{.nombre = "saltar", .archivo = "Graficos/Bsaltar.png", .w = 58, .h = 58, .x = 417, .y = 18,
                   .ref = eng::RefPoint::topLeft},
            Zona{.nombre = "saltarTablero", .sobre = "saltar", .alTocar = saltar},
            Atras{.destino = "E414PATIOA", .reclama = true},
            AlEntrar{{Si{es("slider", 1), {Hacer{[](Escena& e) { levantarAnillo(e); }}}}}},
            // Entered again once done, the board is gone and there is nothing left to skip.
            resuelta({.bandera = "slider", .piezas = {"saltarTablero"}}),
        }};
}

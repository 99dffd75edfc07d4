// The hut chest's lock: a 4 x 3 grid of square tiles, one missing until the tile from the village is put in. Each tap
// turns a tile a quarter; with every tile upright the chest is open. The lock stays on screen afterwards and its
// tiles go on turning.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

constexpr int kTeselas = 12;
// Every visit starts from these angles; tile 1 is the missing one.
constexpr std::array<int, kTeselas> kInicio{270, 180, 90, 90, 270, 90, 180, 270, 180, 0, 90, 180};

std::string nombreTesela(int k) { return "tesela" + std::to_string(k); }

void armar(Escena& e) {
    auto angulos = std::make_shared<std::array<int, kTeselas>>(kInicio);
    for (int k = 1; k <= kTeselas; ++k) {
        const int fila = (k - 1) / 4, columna = (k - 1) % 4;
        const std::string archivo = std::string("Graficos/tile_") + (k < 10 ? "0" : "") + std::to_string(k) + ".jpg";
        auto img = e.pantalla().image(e.grupo(), archivo, 75, 75, 149.5f + 75.0f * columna, 83.75f + 75.0f * fila);
        img->rotation = static_cast<float>(kInicio[k - 1]);
        if (k == 1 && !selva::estado().es("tilec", 1)) img->alpha = 0;
        e.nombrar(nombreTesela(k), img);
    }
    for (int k = 1; k <= kTeselas; ++k) {
        e.alTocar(nombreTesela(k), [&e, angulos, k](eng::TouchEvent& t) {
            if (t.phase != eng::Phase::ended) return false;
            // Not before the missing tile is in, nor while it fades in.
            if (e.objeto(nombreTesela(1))->alpha != 1) return false;
            e.sonar("Audio/ColocarMetal.wav");
            int& a = (*angulos)[k - 1];
            a = (a + 90) % 360;
            e.objeto(nombreTesela(k))->rotation = static_cast<float>(a);
            eng::log("tesela " + std::to_string(k) + ": " + std::to_string(a));
            for (int b : *angulos)
                if (b != 0) return false;
            selva::estado().fijar("cofreca", 1);
            e.sonar(kSonidoItem);
            return false;
        });
    }
}

std::vector<Final> fin() {
    std::vector<Final> f;
    for (int k = 1; k <= kTeselas; ++k) f.push_back({.objeto = nombreTesela(k), .rotacion = 0, .alpha = 1});
    return f;
}

std::vector<std::string> piezas() {
    std::vector<std::string> p{"hueco"};
    for (int k = 1; k <= kTeselas; ++k) p.push_back(nombreTesela(k));
    return p;
}

}  // namespace

ESCENA(E304CERROJO) {
    return {
        .fondo = "Graficos/E304PUZZLE.jpg",
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
        .bloques = {
            Codigo{armar},
            Banda{.nombre = "A", .clave = "t304b"},
            // The gap over the whole grid, until the tile is in; it passes its touches on to the tiles.
            Objetivo{.nombre = "hueco", .zona = esquina(100, 35, 320, 250), .hecho = "tilec", .item = 12,
                     .exito = {OcultarBanda{"A"}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"tesela1", 1, 100},
                               Vivo{"hueco", false}},
                     .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("tilec", 0)), {Vivo{"hueco", false}}}}},
            // The chest open: every tile upright, and the lock done with.
            resuelta({.bandera = "cofreca", .fin = fin(), .piezas = piezas()}),
            Atras{.destino = "E303ICHOSA", .reclama = true},
        }};
}

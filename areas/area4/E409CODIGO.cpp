// The tree door's code panel: nine stone buttons that go down and up again at a touch. Buttons 2, 4 and 9 down and
// the rest up open the door, once the carved stone of the village has laid the code bare; the panel then returns to
// the door by itself. Every visit starts with every button up.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr std::array<float, 3> kColumnas = {166, 249.5f, 332};
constexpr std::array<float, 3> kFilas = {61, 143, 225.5f};
constexpr std::array<bool, 9> kCodigo = {false, true, false, true, false, false, false, false, true};  // 2, 4, 9
constexpr const char* kPresion = "Audio/BotonPiedra.wav";
constexpr const char* kMover = "Audio/MoverPiedra.wav";

struct Panel {
    std::array<bool, 9> abajo{};
    bool abierto = false;
};

std::string nombreBoton(std::size_t i) { return "boton" + std::to_string(i + 1); }
std::string nombreSombra(std::size_t i) { return "sombra" + std::to_string(i + 1); }

void pulsar(Escena& e, Panel& p, std::size_t i) {
    // The button's state changes at once; the fade only shows it.
    p.abajo[i] = !p.abajo[i];
    e.ejecutar(Fundir{nombreSombra(i), p.abajo[i] ? 1.f : 0.f, 500});
    e.sonar(kPresion);
    std::string linea;
    for (bool b : p.abajo) linea += b ? '1' : '0';
    eng::log(linea);
    if (p.abierto || !estado().es("acidov", 1) || p.abajo != kCodigo) return;
    p.abierto = true;
    e.ejecutar(Pasos{Sonido{kSonidoItem}, Sonido{kMover}, Fijar{"pmabierta"}, Ir{"E408PARBOL"}});
}

}  // namespace

ESCENA(E409CODIGO) {
    auto p = std::make_shared<Panel>();
    Definicion d{.sonidos = {kSonidoItem, kPresion, kMover}};
    for (std::size_t i = 0; i < 9; ++i) {
        const float x = kColumnas[i % 3], y = kFilas[i / 3];
        d.bloques.push_back(Imagen{.nombre = nombreSombra(i), .archivo = "Graficos/e417sombra.png", .w = 82, .h = 83,
                                   .x = x, .y = y, .mostrar = nunca()});
    }
    for (std::size_t i = 0; i < 9; ++i) {
        // The third column's hotspots stand one unit right of its pictures.
        const float x = i % 3 == 2 ? 333 : kColumnas[i % 3], y = kFilas[i / 3];
        d.bloques.push_back(Zona{.nombre = nombreBoton(i), .zona = centro(x, y, 82, 83),
                                 .alTocar = {Hacer{[p, i](Escena& e) { pulsar(e, *p, i); }}}});
    }
    d.bloques.push_back(Atras{.destino = "E408PARBOL", .reclama = true});
    // Entered again once the door is open: the code pressed in, and no button moves any more.
    Resuelta abierto{.bandera = "pmabierta"};
    for (std::size_t i = 0; i < 9; ++i) {
        if (kCodigo[i]) abierto.fin.push_back({.objeto = nombreSombra(i), .alpha = 1});
        abierto.piezas.push_back(nombreBoton(i));
    }
    d.bloques.push_back(resuelta(std::move(abierto)));
    return d;
}

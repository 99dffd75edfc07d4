// Inside the moon temple: eight pressure stones in a ring around a niche. Pressed in the order that the left book of
// the sphinx temples shows (clue 13), they open the niche with the hourglass; a wrong order of eight lets them all
// rise again. Nothing of it is kept: every visit starts with every stone up and the niche shut.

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

struct Piedra {
    float x, y;
};

// Numbered 1 to 8 clockwise from the top.
constexpr std::array<Piedra, 8> kPiedras = {{{238.75f, 75.37f},
                                             {294.25f, 99.62f},
                                             {317.75f, 151.37f},
                                             {292.75f, 201.37f},
                                             {238.75f, 227.62f},
                                             {185.5f, 201.37f},
                                             {161.25f, 152.06f},
                                             {185.5f, 102.87f}}};

// The order of the clue, the one the game's texts give: each stone is pressed once until the stones rise again,
// so an order is the eight stones, each once.
constexpr const char* kOrden = "21873465";

constexpr const char* kPresion = "Audio/BotonPiedra.wav";
constexpr const char* kIncorrecto = "Audio/Incorrecto.wav";

// What one visit knows.
struct Puzzle {
    std::array<bool, 8> pulsada{};
    std::string orden;
    bool abierto = false;
};

std::string nombrePiedra(std::size_t i) { return "piedra" + std::to_string(i + 1); }
std::string nombrePresion(std::size_t i) { return "presion" + std::to_string(i + 1); }

void pulsar(Escena& e, Puzzle& p, std::size_t i) {
    if (p.pulsada[i]) return;
    p.pulsada[i] = true;
    e.ejecutar(Mostrar{nombrePresion(i)});
    e.sonar(kPresion);
    p.orden += static_cast<char>('1' + i);
    eng::log(p.orden);
    if (!estado().es("pista13", 1) || p.orden.size() != kPiedras.size()) return;
    if (p.orden == kOrden) {
        p.abierto = true;
        Pasos abrir{Sonido{kSonidoItem}, Mostrar{"interior"}, Mostrar{"tapa"},
                    Mover{.objeto = "tapa", .y = 84, .ms = 1000}};
        if (estado().es("relojt", 0)) abrir.push_back(Mostrar{"reloj"});
        e.ejecutar(abrir);
        return;
    }
    e.sonar(kIncorrecto);
    p.orden.clear();
    for (std::size_t k = 0; k < kPiedras.size(); ++k) {
        p.pulsada[k] = false;
        e.ejecutar(Ocultar{nombrePresion(k)});
    }
}

}  // namespace

ESCENA(E406INTERIORD) {
    auto p = std::make_shared<Puzzle>();
    Definicion d{.sonidos = {kSonidoItem, kPresion, kIncorrecto}};
    for (std::size_t i = 0; i < kPiedras.size(); ++i) {
        const auto [x, y] = kPiedras[i];
        d.bloques.push_back(Imagen{.nombre = nombrePresion(i), .archivo = "Graficos/e406presion.png", .w = 34,
                                   .h = 34, .x = x, .y = y, .mostrar = nunca()});
        d.bloques.push_back(Zona{.nombre = nombrePiedra(i), .zona = centro(x, y, 40, 40),
                                 .alTocar = {Hacer{[p, i](Escena& e) { pulsar(e, *p, i); }}}});
    }
    // The closed niche is part of the background: its inside, the hourglass and the lid show once it opens.
    d.bloques.push_back(Imagen{.nombre = "interior", .archivo = "Graficos/e406interior.jpg", .w = 56, .h = 68,
                               .x = 241.5, .y = 154, .mostrar = nunca()});
    d.bloques.push_back(Recoger{.imagen = {.nombre = "reloj", .archivo = "Graficos/e406reloj.png", .w = 44, .h = 64,
                                           .x = 241.62, .y = 155, .mostrar = nunca()},
                                .bandera = "relojt", .item = 51, .mensaje = "A", .reclama = true,
                                .cuando = Cond{[p](const Escena&) { return p->abierto; }}});
    d.bloques.push_back(Imagen{.nombre = "tapa", .archivo = "Graficos/e406tapa.jpg", .w = 56, .h = 68, .x = 241.5,
                               .y = 154, .mostrar = nunca()});
    d.bloques.push_back(Banda{.nombre = "A", .clave = "t102a", .color = kBlanco});
    d.bloques.push_back(Atras{.destino = "E402TDERECHA", .reclama = true});
    // Entered again once the hourglass is taken: the stones pressed in and the niche open and empty, for good.
    Resuelta abierto{.bandera = "relojt",
                     .fin = {{.objeto = "interior", .alpha = 1}, {.objeto = "tapa", .y = 84, .alpha = 1}}};
    for (std::size_t i = 0; i < kPiedras.size(); ++i) {
        abierto.fin.push_back({.objeto = nombrePresion(i), .alpha = 1});
        abierto.piezas.push_back(nombrePiedra(i));
    }
    d.bloques.push_back(resuelta(std::move(abierto)));
    return d;
}

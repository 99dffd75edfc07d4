// The bamboo lock of the stilt hut: four slats behind a wooden crosspiece, each sliding down a notch at a tap and
// back up from the lowest. Set in the pattern of the grotto's drawing (clue 5), they drop away and the door opens.

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

// The top edge of a slat at each notch, from the highest.
constexpr std::array<float, 4> kMuescas{43.25f, 96, 148.75f, 201.5f};
// The pattern that opens the door: notches 3, 4, 2 and 1.
constexpr std::array<float, 4> kClave{148.75f, 201.5f, 96, 43.25f};
constexpr std::array<float, 4> kIzquierda{83.75f, 169, 254, 339.25f};
constexpr float kCaida = 400;

std::string nombreTabla(int i) { return "tabla" + std::to_string(i + 1); }

Imagen tabla(int i) {
    return {.nombre = nombreTabla(i), .archivo = "Graficos/p1.png", .w = 73, .h = 210, .x = kIzquierda[i],
            .y = kMuescas[0], .ref = eng::RefPoint::topLeft};
}

// -1 between two notches (the slat is moving).
int muesca(float y) {
    for (std::size_t i = 0; i < kMuescas.size(); ++i)
        if (y == kMuescas[i]) return static_cast<int>(i);
    return -1;
}

struct Cerradura {
    bool abierta = false;
};

void comprobar(Escena& e, Cerradura& c) {
    std::array<float, 4> ys{};
    std::ostringstream linea;
    for (int i = 0; i < 4; ++i) {
        ys[i] = e.objeto(nombreTabla(i))->y;
        linea << (i ? " " : "") << ys[i];
    }
    eng::log(linea.str());
    if (c.abierta || !selva::estado().es("pista05", 1) || ys != kClave) return;
    c.abierta = true;
    e.sonar(kSonidoItem);
    selva::estado().fijar("puertaca", 1);
    for (int i = 0; i < 4; ++i) {
        eng::TweenOptions o;
        o.time = 1000;
        o.delay = 200;
        // The four fall together: the last one's landing takes the player back down to the hut.
        if (i == 3) o.onComplete = [&e] { e.ejecutar(Ir{"E217CHOSAD"}); };
        e.pantalla().to(e.objeto(nombreTabla(i)), {{eng::Prop::y, kCaida}}, o);
    }
}

void armar(Escena& e, const std::shared_ptr<Cerradura>& c) {
    for (int i = 0; i < 4; ++i) {
        e.alTocar(nombreTabla(i), [&e, c, i](eng::TouchEvent& t) {
            if (t.phase != eng::Phase::ended) return false;
            auto obj = e.objeto(nombreTabla(i));
            const int m = muesca(obj->y);
            // A moving slat, or the lock already open, ignores the tap.
            if (m < 0 || c->abierta) return false;
            e.sonar("Audio/GiroMecanico.wav");
            eng::TweenOptions o;
            o.time = 200;
            o.onComplete = [&e, c] { comprobar(e, *c); };
            e.pantalla().to(obj, {{eng::Prop::y, kMuescas[(m + 1) % 4]}}, o);
            return false;
        });
    }
}

// Entered again once the door is open: the slats stand in the pattern and move no more.
Resuelta abierta() {
    Resuelta r{.bandera = "puertaca"};
    for (int i = 0; i < 4; ++i) {
        r.fin.push_back({.objeto = nombreTabla(i), .y = kClave[i]});
        r.piezas.push_back(nombreTabla(i));
    }
    return r;
}

}  // namespace

ESCENA(E218BAMBOO) {
    auto cerradura = std::make_shared<Cerradura>();
    return {
        .sonidos = {kSonidoItem, "Audio/GiroMecanico.wav"},
        .bloques = {
            tabla(0),
            tabla(1),
            tabla(2),
            tabla(3),
            // Takes no touches: a touch on it reaches the slat beneath.
            Imagen{.nombre = "travesano", .archivo = "Graficos/e211cmadera.png", .w = 444, .h = 127, .x = 233.25,
                   .y = 289.12},
            Codigo{[cerradura](Escena& e) { armar(e, cerradura); }},
            resuelta(abierta()),
            Atras{.destino = "E218PUERTA", .reclama = true},
        }};
}

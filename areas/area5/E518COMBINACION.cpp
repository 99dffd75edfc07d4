// The strip combination that holds the left book shut: three number strips behind a cover, each slid a notch left
// by a tap or a swipe to the left, a notch right by a swipe to the right. Set to the right numbers, the book opens.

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

constexpr const char* kDesliza = "Audio/GiroMecanico.wav";
constexpr float kInicio = 430;  // no notch slid
constexpr float kPaso = 46;
constexpr int kMaximo = 8;      // notches to the left, at x 62
constexpr std::array<float, 3> kY = {110, 174.75f, 239.75f};
constexpr std::array<float, 3> kZonaY = {84, 150, 218};  // the touch areas' top edges
constexpr std::array<int, 3> kSolucion = {2, 4, 6};

std::string tira(std::size_t i) { return "tira" + std::to_string(i + 1); }
std::string zona(std::size_t i) { return "zona" + std::to_string(i + 1); }

// What one visit knows: the notches of each strip, and whether one is sliding.
struct Tiras {
    std::array<int, 3> pasos{};
};

void vivas(Escena& e, bool v) {
    for (std::size_t i = 0; i < kY.size(); ++i) e.vivo(zona(i), v);
}

void deslizar(Escena& e, Tiras& t, std::size_t i, const eng::TouchEvent& toque) {
    const int paso = toque.x <= toque.xStart ? 1 : -1;  // a plain tap counts as a swipe to the left
    const int nuevo = t.pasos[i] + paso;
    if (nuevo < 0 || nuevo > kMaximo) return;
    t.pasos[i] = nuevo;
    e.sonar(kDesliza);
    // No strip takes a touch until this one has come to rest.
    vivas(e, false);
    eng::TweenOptions o;
    o.time = 200;
    o.onComplete = [&e, &t] {
        vivas(e, true);
        eng::log("tiras " + std::to_string(t.pasos[0]) + " " + std::to_string(t.pasos[1]) + " " +
                 std::to_string(t.pasos[2]));
        if (t.pasos != kSolucion) return;
        e.sonar(kSonidoItem);
        estado().fijar("liabierto", 1);
    };
    e.pantalla().to(e.objeto(tira(i)), {{eng::Prop::x, kInicio - kPaso * static_cast<float>(nuevo)}}, o);
}

}  // namespace

ESCENA(E518COMBINACION) {
    auto t = std::make_shared<Tiras>();
    Definicion d{.fondo = "Graficos/E514COMBINACION.jpg", .sonidos = {kSonidoItem, kDesliza}};
    for (std::size_t i = 0; i < kY.size(); ++i)
        d.bloques.push_back(Imagen{.nombre = tira(i), .archivo = "Graficos/e514numeros.jpg", .w = 461, .h = 51,
                                   .x = kInicio, .y = kY[i]});
    d.bloques.push_back(Imagen{.nombre = "tapa", .archivo = "Graficos/e514cnumeros.png", .w = 568, .h = 209,
                               .x = 240, .y = 177.5f});
    // Fixed over the cover's openings: they do not move with the strips.
    for (std::size_t i = 0; i < kY.size(); ++i) {
        d.bloques.push_back(Zona{.nombre = zona(i), .zona = esquina(118, kZonaY[i], 227, 50)});
        d.bloques.push_back(Codigo{[t, i](Escena& e) {
            e.alTocar(zona(i), [&e, t, i](eng::TouchEvent& toque) {
                if (toque.phase == eng::Phase::ended) deslizar(e, *t, i, toque);
                return false;
            });
        }});
    }
    d.bloques.push_back(Atras{.destino = "E515CAMARAI", .reclama = true});
    // Entered again once the book is open: the strips at the numbers that opened it, and still.
    Resuelta abierta{.bandera = "liabierto"};
    for (std::size_t i = 0; i < kY.size(); ++i) {
        abierta.fin.push_back({.objeto = tira(i), .x = kInicio - kPaso * static_cast<float>(kSolucion[i])});
        abierta.piezas.push_back(zona(i));
    }
    d.bloques.push_back(resuelta(std::move(abierta)));
    return d;
}

// The flower door's lock: four rosettes, each spun once round by a touch. Spun exactly 2, 1, 4 and 5 times, from the
// top down, they open the door, but only once the green orb sits in the turtle of area 1; the lock then returns to
// the courtyard by itself. Counts only grow: a rosette spun too often spoils the code until the next visit.

#include <array>
#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr std::array<float, 4> kAlturas = {56.62f, 133.12f, 213.87f, 286.12f};
constexpr std::array<int, 4> kCodigo = {2, 1, 4, 5};
constexpr const char* kGirar = "Audio/DeslizarLibros.wav";
constexpr const char* kMover = "Audio/MoverPiedra.wav";

struct Rosetas {
    std::array<int, 4> vueltas{};
    std::array<bool, 4> girando{};
    bool abierta = false;
};

std::string nombreFlor(std::size_t i) { return "flor" + std::to_string(i + 1); }

void girar(Escena& e, const std::shared_ptr<Rosetas>& rp, std::size_t i) {
    Rosetas& r = *rp;
    if (r.girando[i]) return;
    e.sonar(kGirar);
    r.girando[i] = true;
    auto flor = e.objeto(nombreFlor(i));
    eng::TweenOptions o;
    o.time = 500;
    o.onComplete = [rp, i, f = flor.get()] {
        f->rotation = 0;
        rp->girando[i] = false;
    };
    e.pantalla().to(flor, {{eng::Prop::rotation, 360}}, o);
    ++r.vueltas[i];
    eng::log(std::to_string(r.vueltas[0]) + " " + std::to_string(r.vueltas[1]) + " " + std::to_string(r.vueltas[2]) +
             " " + std::to_string(r.vueltas[3]));
    if (r.abierta || !estado().es("orbeverdec", 1) || r.vueltas != kCodigo) return;
    r.abierta = true;
    e.ejecutar(Pasos{Sonido{kSonidoItem}, Sonido{kMover}, Fijar{"ppabierta"}, Ir{"E416PATIOB"}});
}

}  // namespace

ESCENA(E417PPUERTA) {
    auto r = std::make_shared<Rosetas>();
    Definicion d{.sonidos = {kSonidoItem, kGirar, kMover}};
    for (std::size_t i = 0; i < kAlturas.size(); ++i) {
        d.bloques.push_back(Imagen{.nombre = nombreFlor(i),
                                   .archivo = "Graficos/e417flor" + std::to_string(i + 1) + ".png", .w = 60, .h = 59,
                                   .x = 240, .y = kAlturas[i]});
        d.bloques.push_back(Zona{.nombre = nombreFlor(i) + ".girar", .sobre = nombreFlor(i),
                                 .alTocar = {Hacer{[r, i](Escena& e) { girar(e, r, i); }}}});
    }
    d.bloques.push_back(Atras{.destino = "E416PATIOB"});
    return d;
}

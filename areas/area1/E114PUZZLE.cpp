// The channel puzzle: sixteen stone tiles turned a quarter turn a tap. When every channel tile shows an accepted
// angle the lava is released: the screen trembles, lava rises over the board and play returns to the niche.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"

using namespace selva::kit;

namespace {

enum class Tipo { codo, dobleCodo, horizontal, vertical, vacio };

const char* archivo(Tipo t) {
    switch (t) {
        case Tipo::codo: return "Graficos/e114codo.png";
        case Tipo::dobleCodo: return "Graficos/e114mcodo.png";
        case Tipo::horizontal: return "Graficos/e114horizontal.png";
        case Tipo::vertical: return "Graficos/e114vertical.png";
        case Tipo::vacio: return "Graficos/e114vacio.png";
    }
    return "";
}

struct Losa {
    Tipo tipo;
    int inicio;
    std::vector<int> aceptados;  // empty: a blank, never tested
};

// Row by row, four to a row.
const std::array<Losa, 16> kTablero = {{
    {Tipo::codo, 90, {0}},         {Tipo::codo, 0, {180}},         {Tipo::vacio, 0, {}},
    {Tipo::vacio, 0, {}},          {Tipo::codo, 180, {90}},        {Tipo::dobleCodo, 270, {0, 180}},
    {Tipo::horizontal, 90, {0, 180}}, {Tipo::codo, 0, {180}},      {Tipo::vertical, 90, {0, 180}},
    {Tipo::codo, 0, {0}},          {Tipo::horizontal, 0, {0, 180}}, {Tipo::codo, 90, {270}},
    {Tipo::codo, 180, {0}},        {Tipo::horizontal, 0, {0, 180}}, {Tipo::codo, 0, {180}},
    {Tipo::vacio, 0, {}},
}};

std::string nombre(std::size_t i) { return "losa" + std::to_string(i / 4 + 1) + std::to_string(i % 4 + 1); }

bool resuelto(const std::array<int, 16>& angulos) {
    for (std::size_t i = 0; i < kTablero.size(); ++i) {
        const auto& ok = kTablero[i].aceptados;
        if (ok.empty()) continue;
        bool bien = false;
        for (int a : ok) bien = bien || a == angulos[i];
        if (!bien) return false;
    }
    return true;
}

// The lava released, timed from the solving tap; a second solve during it runs again from where the pictures are,
// and the first return to come leaves the screen.
const Pasos kExito = {
    Sonido{kSonidoItem}, Sonido{kSonidoItem}, Sonido{"Audio/stemblor.wav"},
    Sacudida{.d = 50, .veces = 40, .objetos = {"fondo", "brillo"}},
    Fijar{"plavar"},
    Fundir{"brillo", 1, 1000},
    Hacer{[](Escena& e) { e.objeto("lava")->alpha = 1; }},
    Mover{.objeto = "lava", .y = 160.75f, .ms = 2000, .retraso = 1000},
    Esperar{3000, {Ir{"E114PIEDRA"}}},
};

void girar(Escena& e, std::array<int, 16>& angulos, std::size_t i) {
    e.sonar("Audio/BotonPiedra.wav");
    angulos[i] = (angulos[i] + 90) % 360;
    e.objeto(nombre(i))->rotation = static_cast<float>(angulos[i]);
    if (resuelto(angulos)) e.ejecutar(kExito);
    eng::log(std::to_string(angulos[i]));
}

}  // namespace

ESCENA(E114PUZZLE) {
    auto angulos = std::make_shared<std::array<int, 16>>();
    Definicion d{.sonidos = {kSonidoItem, "Audio/BotonPiedra.wav", "Audio/stemblor.wav"}};
    for (std::size_t i = 0; i < kTablero.size(); ++i) {
        (*angulos)[i] = kTablero[i].inicio;
        d.bloques.push_back(Imagen{.nombre = nombre(i), .archivo = archivo(kTablero[i].tipo), .w = 57, .h = 57,
                                   .x = 153.f + 57.f * static_cast<float>(i % 4),
                                   .y = 75.f + 57.f * static_cast<float>(i / 4),
                                   .rotacion = static_cast<float>(kTablero[i].inicio)});
        d.bloques.push_back(Zona{.nombre = nombre(i) + ".girar", .sobre = nombre(i),
                                 .alTocar = {Hacer{[angulos, i](Escena& e) { girar(e, *angulos, i); }}}});
    }
    // Neither lava picture takes touches: the tiles beneath can still be turned.
    d.bloques.push_back(Imagen{.nombre = "lava", .archivo = "Graficos/e114lava.jpg", .w = 215, .h = 384, .x = 240,
                               .y = 545, .mostrar = nunca()});
    d.bloques.push_back(Imagen{.nombre = "brillo", .archivo = "Graficos/e114clava.png", .w = 236, .h = 384,
                               .x = 239.62, .y = 160, .mostrar = nunca()});
    d.bloques.push_back(Atras{.destino = "E114PIEDRA"});
    // Entered again once the lava flows: the channels set, the lava over the board, and nothing turns any more.
    Resuelta abierto{.bandera = "plavar",
                     .fin = {{.objeto = "lava", .y = 160.75f, .alpha = 1}, {.objeto = "brillo", .alpha = 1}}};
    for (std::size_t i = 0; i < kTablero.size(); ++i) {
        const auto& ok = kTablero[i].aceptados;
        if (!ok.empty()) abierto.fin.push_back({.objeto = nombre(i), .rotacion = static_cast<float>(ok.front())});
        abierto.piezas.push_back(nombre(i) + ".girar");
    }
    d.bloques.push_back(resuelta(std::move(abierto)));
    return d;
}

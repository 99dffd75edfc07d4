// The spot ring: nine spots around a centre on which the blue lenses show the spots' numbers. Touching the nine
// spots in the right order opens the stone mouth of the cave of area 1, and the game cuts away there before it
// comes back to the chamber. A spot lights once per try; nine lit in a wrong order all go out again.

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

struct Mancha {
    float w, h, x, y;
};

// Numbered clockwise from the top.
constexpr std::array<Mancha, 9> kManchas = {{{69, 66, 228.5f, 50.37f},
                                             {77, 78, 307.75f, 66.75f},
                                             {72, 74, 354.25f, 127},
                                             {74, 73, 350.12f, 205.37f},
                                             {77, 76, 300.75f, 261.62f},
                                             {72, 71, 221.37f, 272.5f},
                                             {78, 78, 155.5f, 232.37f},
                                             {62, 66, 133.12f, 160.62f},
                                             {79, 78, 159.62f, 86.25f}}};
constexpr const char* kCodigo = "148269573";
constexpr const char* kPiedra = "Audio/BotonPiedra.wav";

struct Anillo {
    std::string codigo;
    bool resuelto = false;
};

std::string nombreMancha(std::size_t i) { return "mancha" + std::to_string(i + 1); }

// A spot answers only while fully out: one that is lighting up or going out lets the touch by.
bool tocar(Escena& e, Anillo& a, std::size_t i, const eng::TouchEvent& t) {
    if (e.objeto(nombreMancha(i))->alpha != 0 || a.resuelto) return false;
    if (t.phase != eng::Phase::ended) return true;
    e.sonar(kPiedra);
    e.ejecutar(Fundir{nombreMancha(i), 1, 500});
    a.codigo += static_cast<char>('1' + i);
    eng::log(a.codigo);
    if (a.codigo == kCodigo && e.objeto("numeros")->alpha == 1) {
        a.resuelto = true;
        e.sonar(kSonidoItem);
        estado().fijar("pazulr", 1);
        estado().fijar("bocaa", 1);
        e.ejecutar(Esperar{1000, {Ir{"E108CUEVA"}}});
        return true;
    }
    // Nine spots that do not open the ring go out again, also the right order entered before the numbers were
    // fully shown: a ring left with every spot lit could take no touch more.
    if (a.codigo.size() == kManchas.size()) {
        a.codigo.clear();
        e.sonar(kPiedra);
        for (std::size_t k = 0; k < kManchas.size(); ++k) e.ejecutar(Fundir{nombreMancha(k), 0, 500});
    }
    return true;
}

}  // namespace

ESCENA(E422PISTA) {
    auto a = std::make_shared<Anillo>();
    Definicion d{.sonidos = {kSonidoItem, kPiedra}};
    d.bloques.push_back(Imagen{.nombre = "numeros", .archivo = "Graficos/e422numeros.png", .w = 148, .h = 157,
                               .x = 245.25, .y = 160.12, .mostrar = nunca()});
    for (std::size_t i = 0; i < kManchas.size(); ++i) {
        const Mancha& m = kManchas[i];
        d.bloques.push_back(Imagen{.nombre = nombreMancha(i),
                                   .archivo = "Graficos/e22spot" + std::to_string(i + 1) + ".png", .w = m.w,
                                   .h = m.h, .x = m.x, .y = m.y, .mostrar = nunca()});
    }
    d.bloques.push_back(Codigo{[a](Escena& e) {
        for (std::size_t i = 0; i < kManchas.size(); ++i) {
            // Unlit, they take touches over their whole box even so.
            e.objeto(nombreMancha(i))->hitTestable = true;
            e.alTocar(nombreMancha(i), [&e, a, i](eng::TouchEvent& t) { return tocar(e, *a, i, t); });
        }
    }});
    d.bloques.push_back(Banda{.nombre = "A", .clave = "t422a"});
    d.bloques.push_back(Objetivo{.nombre = "centro", .zona = centro(245, 160, 90, 90), .item = 35,
                                 .exito = {Sonido{kSonidoItem}, Fundir{"numeros", 1, 500}, Vivo{"centro", false}},
                                 .uso = Uso::guarda,
                                 .rechazo = {MostrarBanda{"A"}},
                                 .reclama = true});
    d.bloques.push_back(Atras{.destino = "E422CAMARA", .reclama = true});
    // Entered again once the mouth is open: the numbers and every spot lit, and nothing answers but the way back.
    Resuelta abierto{.bandera = "pazulr", .fin = {{.objeto = "numeros", .alpha = 1}}, .piezas = {"centro"}};
    for (std::size_t i = 0; i < kManchas.size(); ++i) {
        abierto.fin.push_back({.objeto = nombreMancha(i), .alpha = 1});
        abierto.piezas.push_back(nombreMancha(i));
    }
    d.bloques.push_back(resuelta(std::move(abierto)));
    return d;
}

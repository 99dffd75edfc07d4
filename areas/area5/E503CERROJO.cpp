// The gate's ring lock: three concentric stone rings, each turned an eighth of a turn a tap. The rings as they look
// mean nothing; their true marks show only through the red lenses, which lay a second set of rings over them (the
// small one set apart from its plain picture). The gate opens when that set stands upright.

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

constexpr const char* kGiro = "Audio/BotonPiedra.wav";
constexpr const char* kAbre = "Audio/AbrirCajaMetal.wav";
constexpr float kX = 233.12f, kY = 160.5f;

// Small, middle and large ring: their pictures' sizes and starting angles, plain and through the lenses.
struct Aro {
    float w, h;
    int plano, lente;
};
constexpr std::array<Aro, 3> kAros = {{{159, 160, 0, 135}, {238, 240, 180, 180}, {318, 321, 135, 135}}};

std::string plano(std::size_t i) { return "aro" + std::to_string(i + 1) + "v"; }
std::string lente(std::size_t i) { return "aro" + std::to_string(i + 1); }

// The angles of one visit; never saved.
struct Aros {
    std::array<int, 3> plano{}, lente{};
};

void girar(Escena& e, Aros& a, std::size_t i) {
    e.sonar(kGiro);
    a.plano[i] = (a.plano[i] + 45) % 360;
    a.lente[i] = (a.lente[i] + 45) % 360;
    e.objeto(plano(i))->rotation = static_cast<float>(a.plano[i]);
    e.objeto(lente(i))->rotation = static_cast<float>(a.lente[i]);
    eng::log(std::to_string(a.lente[i]));
    // The lenses must have been used on this visit and their fade be over.
    if (a.lente != std::array<int, 3>{0, 0, 0} || e.objeto(lente(0))->alpha != 1) return;
    e.sonar(kSonidoItem);
    e.sonar(kAbre);
    estado().fijar("pgabierta", 1);
}

Imagen aro(std::string nombre, std::string archivo, std::size_t i, int angulo, Cond mostrar) {
    return {.nombre = std::move(nombre), .archivo = std::move(archivo), .w = kAros[i].w, .h = kAros[i].h, .x = kX,
            .y = kY, .rotacion = static_cast<float>(angulo), .mostrar = std::move(mostrar)};
}

}  // namespace

ESCENA(E503CERROJO) {
    auto a = std::make_shared<Aros>();
    Definicion d{.sonidos = {kSonidoItem, kGiro, kAbre}};
    // Large to small, so that the small ring lies on top: plain set, then the lens set, transparent until the lenses.
    for (std::size_t i = 3; i-- > 0;) {
        a->plano[i] = kAros[i].plano;
        d.bloques.push_back(aro(plano(i), "Graficos/e503aro" + std::to_string(i + 1) + "v.png", i, kAros[i].plano, {}));
    }
    for (std::size_t i = 3; i-- > 0;) {
        a->lente[i] = kAros[i].lente;
        d.bloques.push_back(aro(lente(i), "Graficos/e503aro" + std::to_string(i + 1) + ".png", i, kAros[i].lente, nunca()));
    }
    // Whichever set takes the touch, the ring turns both of its pictures.
    for (std::size_t i = 0; i < 3; ++i)
        for (const auto& n : {plano(i), lente(i)})
            d.bloques.push_back(Zona{.nombre = n + ".girar", .sobre = n,
                                     .alTocar = {Hacer{[a, i](Escena& e) { girar(e, *a, i); }}}, .reclama = true});
    // The lenses claim the touch that applies them; any other touch goes on to the rings.
    d.bloques.push_back(Objetivo{.nombre = "lentes", .zona = esquina(88, 1, 308, 308), .item = 43,
                                 .exito = {Sonido{kSonidoItem}, Fundir{lente(0), 1, 500}, Fundir{lente(1), 1, 500},
                                           Fundir{lente(2), 1, 500}},
                                 .uso = Uso::guarda, .reclama = true});
    d.bloques.push_back(Atras{.destino = "E502CORREDOR", .reclama = true});
    // Entered again once the gate is open: the lens set upright over the plain one, and nothing turns any more.
    Resuelta abierta{.bandera = "pgabierta", .piezas = {"lentes"}};
    for (std::size_t i = 0; i < 3; ++i) {
        abierta.fin.push_back({.objeto = lente(i), .rotacion = 0, .alpha = 1});
        abierta.fin.push_back(
            {.objeto = plano(i), .rotacion = static_cast<float>((kAros[i].plano - kAros[i].lente + 360) % 360)});
        abierta.piezas.push_back(plano(i) + ".girar");
        abierta.piezas.push_back(lente(i) + ".girar");
    }
    d.bloques.push_back(resuelta(std::move(abierta)));
    return d;
}

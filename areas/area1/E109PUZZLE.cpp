// The gear puzzle behind the cave's panel: the six gears found in the chest are dragged from the tray onto pegs.
// Large gears on pegs 2, 3 and 6 and small ones on pegs 1, 4 and 5 complete the train; then every gear turns and
// the cave is shown again, where the stone wheel rolls aside.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

struct Clavija {
    float x, y;
    char solucion;  // the kind it needs, ' ' for the two that are not looked at
    std::string estado = "vacio";
    std::string tipo = "vacio";
};

struct Engranaje {
    char tipo;
    float x;
};

constexpr std::array<Engranaje, 6> kEngranajes = {{{'g', 152}, {'g', 203}, {'g', 253}, {'p', 303.87f}, {'p', 343},
                                                    {'p', 383}}};
constexpr float kBandejaY = 277.5f;
constexpr float kVentana = 30;  // a gear snaps onto a peg this close in x and in y, the edge included
// The edge of the window counts: a hair's breadth of rounding must not push a gear placed exactly there out of it.
bool dentro(float d) { return std::fabs(d) <= kVentana + 1e-3f; }
constexpr const char* kColocar = "Audio/ColocarMetal.wav";

// What one visit to the puzzle knows: nothing of it is saved.
struct Puzzle {
    std::array<Clavija, 8> clavijas{{{122.87f, 137.75f, 'p'},
                                     {153.75f, 81.62f, 'g'},
                                     {205.25f, 139.37f, 'g'},
                                     {252.62f, 97.25f, 'p'},
                                     {292.62f, 127.5f, 'p'},
                                     {326.5f, 73.37f, 'g'},
                                     {215.5f, 51.87f, ' '},
                                     {362.87f, 127.5f, ' '}}};
    bool resuelto = false;  // in this visit
    int giro = 0;
};

std::string nombreEngranaje(std::size_t i) { return "engranaje" + std::to_string(i + 1); }

bool comprobar(Puzzle& p) {
    eng::log("--------");
    bool bien = true;
    for (const auto& c : p.clavijas) {
        eng::log(c.tipo + " " + c.estado);
        if (c.solucion != ' ' && c.tipo != std::string(1, c.solucion)) bien = false;
    }
    return bien;
}

void girar(Escena& e, Puzzle& p) {
    e.pantalla().onFrame([&e, &p](double) {
        ++p.giro;
        const float a = static_cast<float>(p.giro % 360);
        for (std::size_t i = 0; i < kEngranajes.size(); ++i) e.objeto(nombreEngranaje(i))->rotation = a;
        for (const char* n : {"amarillo1", "amarillo2", "rojo"}) e.objeto(n)->rotation = a;
    });
}

void soltar(Escena& e, Puzzle& p, eng::DisplayObject& g, char tipo, float x0, float y0, Clavija* origen) {
    for (auto& c : p.clavijas) {
        if (c.estado != "vacio" || !dentro(c.x - g.x) || !dentro(c.y - g.y)) continue;
        g.setPosition(c.x, c.y);
        c.estado = "lleno";
        c.tipo = std::string(1, tipo);
        e.objeto("pines")->toFront();
        if (comprobar(p) && !p.resuelto) {
            p.resuelto = true;
            estado().fijar("pgresuelto", 1);
            e.sonar(kSonidoItem);
            girar(e, p);
            e.ejecutar(Esperar{1000, {Ir{"E109ICUEVA"}}});
        }
        e.sonar(kColocar);
        return;
    }
    g.setPosition(x0, y0);
    if (origen) {
        origen->estado = "lleno";
        origen->tipo = std::string(1, tipo);
    }
}

// The six gears, hidden in the tray until the gears item is set, and one drag handler for all of them.
void engranajes(Escena& e, const std::shared_ptr<Puzzle>& p) {
    const bool puestos = estado().es("gearsc", 1);
    for (std::size_t i = 0; i < kEngranajes.size(); ++i) {
        const char tipo = kEngranajes[i].tipo;
        const bool grande = tipo == 'g';
        auto img = e.pantalla().image(e.grupo(), grande ? "Graficos/e109gearg.png" : "Graficos/e109gearp.png",
                                      grande ? 99 : 70, grande ? 99 : 70, kEngranajes[i].x, kBandejaY);
        img->alpha = puestos ? 1 : 0;
        e.nombrar(nombreEngranaje(i), img);
        struct Arrastre {
            float x0 = 0, y0 = 0, dx = 0, dy = 0;
            Clavija* origen = nullptr;
        };
        auto a = std::make_shared<Arrastre>();
        eng::DisplayObject* g = img.get();
        e.alTocar(nombreEngranaje(i), [&e, p, a, g, tipo](eng::TouchEvent& t) {
            switch (t.phase) {
                case eng::Phase::began:
                    g->toFront();
                    g->setFocus(t);
                    *a = {g->x, g->y, t.x - g->x, t.y - g->y, nullptr};
                    for (auto& c : p->clavijas)
                        if (c.x == g->x && c.y == g->y) {
                            c.estado = c.tipo = "vacio";
                            a->origen = &c;
                        }
                    break;
                case eng::Phase::moved: g->setPosition(t.x - a->dx, t.y - a->dy); break;
                case eng::Phase::ended:
                case eng::Phase::cancelled:
                    g->releaseFocus();
                    soltar(e, *p, *g, tipo, a->x0, a->y0, a->origen);
                    break;
            }
            return true;
        });
    }
    // The pegs only mark where a gear may stand; they take no touch.
    for (std::size_t i = 0; i < p->clavijas.size(); ++i) {
        auto c = e.pantalla().rect(e.grupo(), 40, 40, p->clavijas[i].x, p->clavijas[i].y);
        c->visible = false;
        e.nombrar("clavija" + std::to_string(i + 1), c);
    }
}

}  // namespace

ESCENA(E109PUZZLE) {
    auto p = std::make_shared<Puzzle>();
    Pasos mostrarEngranajes;
    for (std::size_t i = 0; i < kEngranajes.size(); ++i) mostrarEngranajes.push_back(Fundir{nombreEngranaje(i), 1, 300});
    Pasos exito = {OcultarBanda{"A"}, Sonido{kSonidoItem}, Sonido{kColocar}};
    exito.insert(exito.end(), mostrarEngranajes.begin(), mostrarEngranajes.end());
    return {
        .sonidos = {kSonidoItem, kColocar},
        .bloques = {
            Imagen{.nombre = "amarillo1", .archivo = "Graficos/e109amarillo.png", .w = 99, .h = 99, .x = 89.25,
                   .y = 191.87},
            Imagen{.nombre = "amarillo2", .archivo = "Graficos/e109amarillo.png", .w = 99, .h = 99, .x = 294.5,
                   .y = 191.87},
            Imagen{.nombre = "rojo", .archivo = "Graficos/e109rojo.png", .w = 99, .h = 99, .x = 400, .y = 51.87},
            Imagen{.nombre = "tren", .archivo = "Graficos/e109cgears.png", .w = 435, .h = 251, .x = 250.5,
                   .y = 135.62},
            Codigo{[p](Escena& e) { engranajes(e, p); }},
            // It never claims a touch: the gears beneath it can still be dragged.
            Imagen{.nombre = "pines", .archivo = "Graficos/e109pines.png", .w = 269, .h = 117, .x = 243, .y = 95.75},
            Banda{.nombre = "A", .clave = "t109c"},
            Atras{.destino = "E109ICUEVA"},
            Objetivo{.nombre = "placa", .sobre = "pines", .hecho = "gearsc", .item = item::engranajes, .exito = exito,
                     .rechazo = {MostrarBanda{"A"}}},
        }};
}

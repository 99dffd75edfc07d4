// The telescope's view: a wide picture seen only through a round lens that the player drags about; three places in
// it note clues 10, 11 and 12 as soon as a touch begins on them, wherever the lens stands.

#include <algorithm>
#include <cmath>
#include <memory>

#include "areas/kit/kit.h"
#include "shell/config.h"

using namespace selva::kit;

namespace {

// The lens: the mask picture's size, and how far from its centre a touch takes hold of it.
constexpr float kLente = 200;

struct Arrastre {
    int toque = -1;        // the touch that holds the lens, -1 when none
    float dx = 0, dy = 0;  // from the touch to the lens centre
};

// The lens centre on screen: the mask is placed relative to the picture's centre, (240, 160).
bool tomarLente(eng::DisplayObject& vista, Arrastre& a, eng::TouchEvent& t) {
    switch (t.phase) {
        case eng::Phase::began: {
            const float cx = vista.x + vista.maskX, cy = vista.y + vista.maskY;
            if (std::hypot(t.x - cx, t.y - cy) > kLente / 2) return true;
            vista.setFocus(t);
            a = {t.id, cx - t.x, cy - t.y};
            break;
        }
        case eng::Phase::moved:
            if (t.id != a.toque) break;
            // The lens may go partly off the screen, never wholly, wherever the pointer goes (out of the window
            // too): a part of it is always left to take hold of.
            vista.maskX = std::clamp(t.x + a.dx, 0.0f, static_cast<float>(selva::kAnchoContenido)) - vista.x;
            vista.maskY = std::clamp(t.y + a.dy, 0.0f, static_cast<float>(selva::kAltoContenido)) - vista.y;
            break;
        case eng::Phase::ended:
        case eng::Phase::cancelled:
            if (t.id != a.toque) break;
            vista.releaseFocus();
            a.toque = -1;
            break;
    }
    return true;
}

Zona pista(const char* bandera, float x, float y) {
    return Zona{.nombre = bandera, .zona = esquina(x, y, 100, 100), .alTocar = {Pista{bandera}}, .alEmpezar = true};
}

}  // namespace

ESCENA(E411PISTA) {
    auto a = std::make_shared<Arrastre>();
    return {
        .sinFondo = true,
        .bloques = {
            Rectangulo{.nombre = "negro", .caja = centro(240, 160, 568, 384)},
            Imagen{.nombre = "vista", .archivo = "Graficos/E411PISTA.jpg", .w = 568, .h = 384, .x = 240, .y = 160},
            Codigo{[a](Escena& e) {
                auto vista = e.objeto("vista");
                vista->setMask("Graficos/circlemask.png", kLente, kLente);
                e.alTocar("vista", [v = vista.get(), a](eng::TouchEvent& t) { return tomarLente(*v, *a, t); });
            }},
            pista("pista10", 60, 60),
            pista("pista11", 380, 0),
            pista("pista12", 250, 210),
            // It takes every touch that begins on it, wherever the lens stands.
            Atras{.destino = "E411MIRADOR", .reclama = true},
        }};
}

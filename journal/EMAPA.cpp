// The world map: one region for each of the six areas, which opens that area's map once the area's
// first scene has been visited, and otherwise shows the remark that it has not been yet.

#include <array>

#include "engine/SceneManager.h"
#include "journal/celdas.h"
#include "journal/diario.h"
#include "shell/EstadoJuego.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::diario;

namespace {

struct RegionArea {
    float x, y, ancho, alto;
    const char* bandera;  // visited flag of the area's first scene
};

// Neighbouring regions touch or overlap by a unit; where they do, the one added later lies on top
// and, since each region claims its touch, it alone acts.
constexpr std::array<RegionArea, kAreas> kRegiones = {{
    {215, 215, 110, 70, "E101LLEGADAV"},
    {140, 138, 111, 78, "E201HUBMINAV"},
    {285, 80, 120, 90, "E301CAVERNAV"},
    {325, 170, 110, 100, "E401TEMPLOSV"},
    {180, 20, 105, 110, "E501ENTRADAV"},
    {50, 23, 120, 115, "E601ENTRADAV"},
}};

constexpr eng::Color kVerde{88, 251, 76, 255};

}  // namespace

ENG_SCREEN(EMAPA) {
    ocultarhud();
    fondo(s, "Graficos/E000MAPA.jpg");

    auto banda = s.rect(s.group(), 600, 250, 240, 0);
    banda->fill = {0, 0, 0, 255};
    banda->alpha = 0;
    banda->name = "banda";
    eng::TextOptions o;
    o.text = traducciones::texto("area");
    o.font = std::string(fuente);
    o.size = 22;
    o.width = 370;
    o.align = eng::Align::center;
    o.color = kVerde;
    auto texto = s.text(s.group(), o, 240, 64);
    texto->alpha = 0;

    // Shown only from rest: a band that is showing or still fading is never restarted.
    auto mostrarBanda = [&s, b = std::weak_ptr(banda), t = std::weak_ptr(texto)] {
        auto rect = b.lock();
        auto txt = t.lock();
        if (!rect || !txt || rect->alpha != 0) return;
        s.to(rect, {{eng::Prop::alpha, 0.7f}}, durante(200));
        s.to(txt, {{eng::Prop::alpha, 1}}, durante(200));
        s.to(rect, {{eng::Prop::alpha, 0}}, durante(500, 3000));
        s.to(txt, {{eng::Prop::alpha, 0}}, durante(500, 3000));
    };

    for (int area = 1; area <= kAreas; ++area) {
        const RegionArea& r = kRegiones[static_cast<std::size_t>(area - 1)];
        auto zona = region(s, s.group(), r.x, r.y, r.ancho, r.alto);
        zona->name = "area" + std::to_string(area);
        // The gate is read at the touch. A flag that is neither 0 nor 1 does nothing at all.
        alTerminar(*zona, true, [area, bandera = r.bandera, mostrarBanda] {
            if (estado().es(bandera, 0)) {
                mostrarBanda();
            } else if (estado().es(bandera, 1)) {
                pasarPagina(pantallaMapa(area));
            }
        });
    }

    auto atras = botonAtras(s, s.group(), 427, 0);
    alTerminar(*atras, false, volverAlIndice);
}

/*
 * Shared building blocks of the screens: full backgrounds, layers, corner placement, text
 * settings, text buttons and the way back to the menu.
 */
#include "frontend/comun.h"

#include <utility>

#include "engine/SceneManager.h"
#include "shell/config.h"
#include "shell/sonidos.h"

namespace selva::frente {

eng::ImagePtr fondo(eng::Context& c, eng::Group& capa, const std::string& archivo) {
    // Centred on (240, 160), the picture spans x from -44 to 524 and y from -32 to 352.
    return c.image(capa, archivo, 568, 384, 240, 160);
}

eng::ImagePtr fondo(eng::Context& c, const std::string& archivo) { return fondo(c, c.defaultParent(), archivo); }

// The cast reaches the context's `group`, which takes a parent; the screen's own `group` hides it.
eng::GroupPtr capa(eng::Screen& s) { return static_cast<eng::Context&>(s).group(s.group()); }

// The reference point stays at the top left, so a later tween of x, as in the menu, moves the left
// edge.
void esquina(eng::DisplayObject& o, float x, float y) {
    o.setReferencePoint(eng::RefPoint::topLeft);
    o.setPosition(x, y);
}

void volverAlMenu() {
    tocarBoton();
    eng::scenes().gotoScene("E000MENU");
}

eng::TextOptions textoDe(std::string texto, std::string_view familia, float tam, eng::Color color, float ancho) {
    eng::TextOptions o;
    o.text = std::move(texto);
    o.font = std::string(familia);
    o.size = tam;
    o.width = ancho;
    o.color = color;
    return o;
}

eng::TextButtonPtr botonTexto(eng::Context& c, eng::Group& capa, std::string etiqueta, float tam, float izquierda,
                              float arriba, std::function<void()> alSoltar) {
    eng::TextButtonOptions o;
    o.label = std::move(etiqueta);
    o.font = std::string(fuente);
    o.fontSize = tam;
    o.labelColor = {160, 207, 250, 255};
    o.pressedLabelColor = kBlanco;
    o.width = 180;
    o.height = 42;
    o.fill = {20, 16, 12, 150};
    o.pressedFill = {20, 16, 12, 210};
    o.onRelease = std::move(alSoltar);
    auto b = c.textButton(capa, o);
    // The position is the button's centre: left 151.25 and top 26.25 give (241.25, 47.25).
    b->setPosition(izquierda + o.width / 2, arriba + o.height / 2);
    return b;
}

}  // namespace selva::frente

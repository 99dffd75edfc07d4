/*
 * Builds the display drawn over the scenes (inventory bar, notebook, menu button) and moves it in
 * answer to touches. One static record holds its objects, the page shown and any pending request
 * for the journal; construirhud starts that record afresh, and until then the functions that show,
 * hide, open or close the display move nothing. Opening draws a page with Generar and then slides
 * the bar up; closing drops the selection and slides it down. The journal takes two steps: a touch
 * plays the notebook's animation, and the end of that animation changes the scene.
 */
#include "shell/hud.h"

#include <string>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "shell/config.h"
#include "shell/inventario.h"
#include "shell/notebook.h"
#include "shell/sonidos.h"

namespace selva {

namespace {

constexpr double kDeslizar = 200;

struct Estado {
    Hud h;
    int pos = 1;
    // The journal asked for by the notebook button, due when "abrir" ends. `pantalla` and `vigente` tell whether
    // the screen it was asked from is still the one shown then: the marker is a timer of that screen, so it
    // ends when the screen does.
    bool indicePedido = false;
    // The address alone would not be enough: a later screen could be created where the old one
    // stood. The handle settles whether it is the same one.
    eng::Screen* pantalla = nullptr;
    eng::Handle vigente;
};

Estado& st() {
    static Estado s;
    return s;
}

// Before the display is built (or after the app is torn down) there is nothing to move.
bool construido() { return st().h.grupo != nullptr; }

// The reference point is moved to the corner so that x and y give the picture's top left.
eng::ImagePtr imagenEsquina(eng::Group& g, const std::string& file, float w, float h, float x, float y) {
    eng::ImagePtr i = eng::game().image(g, file, w, h);
    i->setReferencePoint(eng::RefPoint::topLeft);
    i->setPosition(x, y);
    return i;
}

// The bar and the notebook button travel together. Their final heights are compared exactly
// elsewhere, by barraAbierta and tocarNotas, so both must end on these constants.
void deslizar(float yBarra, float yNotas) {
    Hud& h = st().h;
    eng::TweenOptions o;
    o.time = kDeslizar;
    eng::game().to(h.ginventario, {{eng::Prop::y, yBarra}}, o);
    eng::game().to(h.botonNotas, {{eng::Prop::y, yNotas}}, o);
}

// The opening without the drawing of the page: buttons, slide, arrows, page.
void abrirSinGenerar(int pagina) {
    Hud& h = st().h;
    h.invCerrado->alpha = 0;
    h.invAbierto->alpha = 1;
    deslizar(kBarraYAbierta, kNotasYAlta);
    h.bizquierda->alpha = pagina != 1 ? 0.5f : 0;
    // The right arrow shows only when items lie beyond this page: on page 1, six items show it and
    // five do not. Page 4 is the last whatever the count.
    const bool mas = pagina < 4 && Inventario().size() > static_cast<std::size_t>(5 * pagina);
    h.bderecha->alpha = mas ? 0.5f : 0;
    st().pos = pagina;
}

void cerrarSinDeseleccionar() {
    Hud& h = st().h;
    h.invCerrado->alpha = 1;
    h.invAbierto->alpha = 0;
    deslizar(kBarraYCerrada, kNotasYBaja);
    st().pos = 1;
}

bool tocarCerrado(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::ended) {
        // The items are drawn before the slide starts, so the bar comes up already filled.
        Generar(1);
        tocar(SInventario);
        abrirSinGenerar(1);
    }
    return true;
}

bool tocarAbierto(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::ended) {
        deseleccionar();
        tocar(SInventario);
        cerrarSinDeseleccionar();
    }
    return true;
}

bool tocarMenu(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::ended) irAlMenu();
    return true;
}

bool pantallaSigue() {
    Estado& s = st();
    // With no screen at the time of the request there is no marker to ask, and it is enough that
    // there is still none.
    return eng::scenes().current() == s.pantalla && (s.pantalla == nullptr || s.vigente.active());
}

void finDeSecuencia(const std::string& secuencia) {
    Estado& s = st();
    if (secuencia != "abrir" || !s.indicePedido) return;
    s.indicePedido = false;
    // Asked before the cancel below, which would make the marker inactive and the screen look
    // gone.
    const bool sigue = pantallaSigue();
    s.vigente.cancel();
    if (sigue) {
        eng::particles().cleanUp();
        cerrarinventario();
        eng::scenes().gotoScene("E000INDICE");
    }
    eng::TweenOptions o;
    o.time = 500;
    eng::game().to(s.h.libreta, {{eng::Prop::alpha, 0}}, o);
}

bool tocarNotas(eng::TouchEvent& e) {
    Estado& s = st();
    // The button answers only at its full raised height, so touches while it is down or still
    // sliding do nothing.
    if (e.phase != eng::Phase::ended || s.h.botonNotas->y != kNotasYAlta) return true;
    eng::scenes().hidePopup();
    tocar(slibreta);
    // A fade left from an earlier use would go on pulling the notebook's alpha to 0 while it
    // plays.
    eng::Context::cancelTweens(*s.h.libreta);
    s.h.libreta->alpha = 1;
    s.h.libreta->setSequence("abrir");
    s.h.libreta->play();
    s.indicePedido = true;
    s.vigente.cancel();
    s.pantalla = eng::scenes().current();
    // 1e12 ms is about 31 years: the timer is not meant to fire, only to stay active as long as
    // its screen does.
    if (s.pantalla) s.vigente = s.pantalla->after(1e12, [] {});
    return true;
}

}  // namespace

Hud& hud() { return st().h; }
int pos() { return st().pos; }

void construirhud() {
    Estado& s = st();
    s = Estado{};
    Hud& h = s.h;
    eng::Context& g = eng::game();

    h.grupo = g.group();
    h.grupo->name = "hud";
    h.botonNotas = imagenEsquina(*h.grupo, "Graficos/BotonNotas.png", 60, 34, 10, kNotasYBaja);
    h.botonNotas->onTouch(tocarNotas);
    h.bmenu = imagenEsquina(*h.grupo, "Graficos/Bmenu.png", 58, 58, 417, 262);
    h.bmenu->onTouch(tocarMenu);
    h.invCerrado = imagenEsquina(*h.grupo, "Graficos/InvCerrado.png", 67, 58, 10, 256);
    h.invCerrado->onTouch(tocarCerrado);
    h.invAbierto = imagenEsquina(*h.grupo, "Graficos/InvAbierto.png", 67, 58, 10, 256);
    h.invAbierto->alpha = 0;
    h.invAbierto->onTouch(tocarAbierto);
    h.libreta = g.sprite(*h.grupo, hojaNotebook(), secuenciasNotebook());
    h.libreta->setPosition(50, 170);
    h.libreta->alpha = 0;
    h.libreta->setSequence("abrir");
    h.libreta->onSequenceEnd = finDeSecuencia;

    // The bar is a group of its own, not a child of grupo, so showing and hiding must set both.
    h.ginventario = g.group();
    h.ginventario->name = "ginventario";
    h.ginventario->setPosition(kBarraX, kBarraYCerrada);
    eng::Group& b = *h.ginventario;
    h.barra = g.image(b, "Graficos/FInventario.png", 330, 86, 0, 0);
    h.barra->onTouch([](eng::TouchEvent&) { return true; });  // nothing on the bar reaches the screen below
    h.bizquierda = g.image(b, "Graficos/flecha.png", 30, 50, -147, -5);
    h.bizquierda->alpha = 0;
    h.bizquierda->onTouch(correri);
    h.bderecha = g.image(b, "Graficos/flecha.png", 30, 50, 147, -5);
    // Mirrors the left arrow's picture to make the right one.
    h.bderecha->xScale = -1;
    h.bderecha->alpha = 0;
    h.bderecha->onTouch(correrd);
    h.selector = g.rect(b, 52, 52, 0, 0);
    h.selector->fill = {0, 0, 0, 255};
    h.selector->alpha = 0.5f;
    h.selector->visible = false;
    h.fondonombre = g.rect(b, 115, 20, 0, -40);
    h.fondonombre->fill = {20, 16, 12, 255};
    h.fondonombre->cornerRadius = 4;
    h.fondonombre->visible = false;
    eng::TextOptions t;
    t.font = std::string(fgill);
    t.size = 18;
    t.color = {255, 255, 255, 255};
    h.nombre = g.text(b, t, 0, -41);
    h.nombre->visible = false;

    ocultarhud();
}

void mostrarhud() {
    if (!construido()) return;
    Hud& h = st().h;
    h.grupo->visible = true;
    h.ginventario->visible = true;
}

void ocultarhud() {
    if (!construido()) return;
    Hud& h = st().h;
    h.grupo->visible = false;
    h.ginventario->visible = false;
}

bool hudVisible() { return st().h.grupo && st().h.grupo->visible; }

void irAlMenu() {
    eng::scenes().hidePopup();
    eng::particles().cleanUp();
    ocultarhud();
    eng::scenes().gotoScene("E000MENU", eng::Effect::downFlip);
    tocar(SBoton);
}

bool barraAbierta() {
    if (!construido()) return false;
    const Hud& h = st().h;
    return h.invAbierto->alpha == 1 && h.ginventario->y == kBarraYAbierta;
}

void abrirmanual(int pagina) {
    // A page outside 1 to 4 opens the first.
    if (pagina < 1 || pagina > 4) pagina = 1;
    if (!construido()) return;
    Generar(pagina);
    abrirSinGenerar(pagina);
}

void cerrarinventario() {
    // Comes before the check, so the selection is dropped even when there is no display.
    deseleccionar();
    if (!construido()) return;
    cerrarSinDeseleccionar();
}

bool correrd(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::ended && st().pos < 4) {
        int p = st().pos + 1;
        // Opening the next page redraws the items and both arrows; on a bar already up, the slide
        // ends where it began.
        abrirmanual(p);
        eng::log(std::to_string(p));
    }
    return false;
}

bool correri(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::ended && st().pos > 1) {
        int p = st().pos - 1;
        abrirmanual(p);
        eng::log(std::to_string(p));
    }
    return false;
}

void dibujarn() {
    if (!construido()) return;
    Estado& s = st();
    Hud& h = s.h;
    tocar(sdibujar);
    eng::TweenOptions sube;
    sube.time = 100;
    eng::game().to(h.botonNotas, {{eng::Prop::y, kNotasYAlta}}, sube);
    eng::Context::cancelTweens(*h.libreta);
    h.libreta->alpha = 1;
    h.libreta->setSequence("dibujar");
    h.libreta->play();
    s.indicePedido = false;  // the drawing's end never opens the journal
    // The notebook fades from 1501 to 1801 ms, and the button starts down at 1800, as the fade
    // ends. Both timers look the objects up through st() when they fire, so they act on the
    // display that exists then.
    eng::game().after(1501, [] {
        eng::TweenOptions o;
        o.time = 300;
        eng::game().to(st().h.libreta, {{eng::Prop::alpha, 0}}, o);
    });
    eng::game().after(1800, [] {
        eng::TweenOptions o;
        o.time = 300;
        eng::game().to(st().h.botonNotas, {{eng::Prop::y, kNotasYBaja}}, o);
    });
}

}  // namespace selva

/*
 * Supplies the shared pieces from which journal screens are put together and the ways of leaving
 * them. The builders add an object to the screen or group they are given and return it, and the
 * caller then hangs its action on it through alTerminar. The leaving functions finish their sounds
 * and display changes before they ask the scene manager for the next screen.
 */
#include "journal/diario.h"

#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "engine/Touch.h"
#include "shell/hud.h"
#include "shell/sonidos.h"

namespace selva::diario {

eng::TweenOptions durante(double ms, double delay) {
    eng::TweenOptions o;
    o.time = ms;
    o.delay = delay;
    return o;
}

eng::ImagePtr fondo(eng::Screen& s, const std::string& archivo) {
    // Centred on (240, 160), the picture spans x -44 to 524 and y -32 to 352, so it overhangs a
    // 480 x 320 area on every side.
    return s.image(s.group(), archivo, 568, 384, 240, 160);
}

eng::RectPtr region(eng::Screen& s, eng::Group& padre, float x, float y, float ancho, float alto) {
    auto r = s.rect(padre, ancho, alto);
    // Set before the position, so that x and y name the corner and not the centre.
    r->setReferencePoint(eng::RefPoint::topLeft);
    r->setPosition(x, y);
    r->visible = false;
    r->hitTestable = true;
    return r;
}

void alTerminar(eng::DisplayObject& obj, bool reclama, std::function<void()> accion) {
    obj.onTouch(eng::onEnded(std::move(accion), reclama));
}

namespace {
eng::ImagePtr boton(eng::Screen& s, eng::Group& padre, const std::string& archivo, float x, float y) {
    auto b = s.image(padre, archivo, 58, 58);
    b->setReferencePoint(eng::RefPoint::topLeft);
    b->setPosition(x, y);
    return b;
}
}  // namespace

eng::ImagePtr botonAtras(eng::Screen& s, eng::Group& padre, float x, float y) {
    return boton(s, padre, "Graficos/Batras.png", x, y);
}

eng::ImagePtr botonCerrar(eng::Screen& s, eng::Group& padre, float x, float y) {
    return boton(s, padre, "Graficos/Bcerrar.png", x, y);
}

void pasarPagina(const std::string& pantalla, eng::Effect efecto) {
    tocar(slibreta);
    eng::scenes().gotoScene(pantalla, efecto);
}

void volverAlIndice() {
    tocarBoton();
    mostrarhud();
    eng::scenes().gotoScene("E000INDICE");
}

void salirA(const std::string& pantalla) {
    mostrarhud();
    eng::particles().cleanUp();
    tocarBoton();
    cerrarinventario();
    eng::scenes().gotoScene(pantalla);
}

}  // namespace selva::diario

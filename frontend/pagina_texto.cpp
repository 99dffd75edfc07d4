/*
 * Builds the two-text story page and drives it with one touch handler that acts on the page's
 * current Momento. The first touch starts the swap, the end of the swap opens the second step, and
 * that step is supplied by the caller.
 */
#include "frontend/pagina_texto.h"

#include <utility>

#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/sonidos.h"
#include "shell/traducciones.h"

namespace selva::frente {

namespace {

eng::TextPtr textoPagina(eng::Screen& s, const char* clave, float x, float y) {
    return s.text(textoDe(traducciones::texto(clave), fuente, 20, kBlanco, 420), x, y);
}

// Both texts move 500 to the left in 500 ms, the first fading out and the second in.
void cambiarTextos(eng::Screen& s, Pagina& p) {
    *p.momento = Momento::cambio;
    tocarBoton();
    eng::TweenOptions t;
    t.time = 500;
    s.to(p.primero, {{eng::Prop::x, p.primero->x - 500}, {eng::Prop::alpha, 0}}, t);
    // Set between the two calls, so only the second motion reports its end. The weak pointer lets
    // a late callback do nothing once the page's state is gone.
    t.onComplete = [m = std::weak_ptr<Momento>(p.momento)] {
        if (auto v = m.lock()) *v = Momento::segundo;
    };
    s.to(p.segundo, {{eng::Prop::x, p.segundo->x - 500}, {eng::Prop::alpha, 1}}, t);
}

}  // namespace

void sonarPagina(eng::Screen& s) { s.play(s.loadSound("Audio/SoltarPagina.wav")); }

// The returned function keeps a reference to the screen, so it must not outlive it.
std::function<void(Pagina&)> pasarALaCarta(eng::Screen& s) {
    return [&s](Pagina& p) {
        *p.momento = Momento::final;
        eng::TweenOptions t;
        t.time = 200;
        s.to(p.fondo, {{eng::Prop::xScale, 1.3f}, {eng::Prop::yScale, 1.3f}}, t);
        sonarPagina(s);
        eng::scenes().gotoScene("EINTRO2");
    };
}

Pagina paginaTexto(eng::Screen& s, const FormaPagina& forma, std::function<void(Pagina&)> segundoPaso) {
    Pagina p;
    p.momento = std::make_shared<Momento>(Momento::primero);
    p.fondo = fondo(s, "Graficos/EINTRO01.jpg");
    p.mapa = s.image("Graficos/e00mapac.png", 57, 218, 153.25f, 227.25f);
    p.mapa->rotation = -36;
    p.entreMapaYVelo = capa(s);
    // Centred at y 0, the default height of 350 darkens down to y 175, just below the prompt at
    // 160.
    p.velo = s.rect(600, forma.altoVelo, 240, 0);
    p.velo->fill = {0, 0, 0, 255};
    p.velo->alpha = 0.7f;
    p.primero = textoPagina(s, forma.primero, 240, forma.yPrimero);
    // Starts 500 to the right, so the swap brings it from 740 to 240, the centre.
    p.segundo = textoPagina(s, forma.segundo, 740, forma.ySegundo);
    p.segundo->alpha = 0;
    p.aviso = s.text(textoDe(traducciones::texto("continua"), fuente, 22, kBlanco), 240, forma.yAviso);
    if (forma.botonMenu) {
        p.botonMenu = s.image("Graficos/Bmenu.png", 58, 58);
        esquina(*p.botonMenu, 417, 262);
        p.botonMenu->onTouch(eng::onEnded(irAlMenu, true));
    }
    // The handler keeps its own copy of the page; the copy's pictures leave with the screen.
    p.fondo->onTouch(eng::onEnded([&s, p, segundoPaso = std::move(segundoPaso)]() mutable {
        // The state is shared through the pointer, so the handler's copy and the returned page
        // agree. A segundoPaso that leaves it at segundo runs again on the next touch.
        switch (*p.momento) {
            case Momento::primero: cambiarTextos(s, p); break;
            case Momento::segundo: segundoPaso(p); break;
            case Momento::cambio:
            case Momento::final: break;
        }
    }));
    return p;
}

}  // namespace selva::frente

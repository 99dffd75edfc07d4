// The main menu: new game or continue, options, more games, credits, and the store and web links, with the
// falling leaves over the buttons.

#include <string>

#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "frontend/animaciones.h"
#include "frontend/comun.h"
#include "frontend/efectos/hojas.h"
#include "frontend/enlaces.h"
#include "shell/EstadoJuego.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/sonidos.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::frente;

namespace {

// An object of the menu that slides in along x, placed by its top-left corner.
struct Entrada {
    float desdeX, hastaX, arriba;
    double retraso;
};

void deslizar(eng::Screen& s, const eng::DisplayObjectPtr& o, Entrada e) {
    esquina(*o, e.desdeX, e.arriba);
    eng::TweenOptions t;
    t.time = 300;
    t.delay = e.retraso;
    s.to(o, {{eng::Prop::x, e.hastaX}}, t);
}

eng::ImagePtr boton(eng::Screen& s, eng::Group& capa, const std::string& archivo, float w, float h, Entrada e) {
    auto b = s.image(capa, archivo, w, h);
    deslizar(s, b, e);
    return b;
}

// A caption beside its button: shown only in a language other than English, where the picture stands alone.
void rotulo(eng::Screen& s, eng::Group& capa, const char* clave, float tam, bool visible, Entrada e) {
    auto r = s.text(capa, textoDe(traducciones::texto(clave), fgill, tam, kBlanco, 390));
    r->visible = visible;
    deslizar(s, r, e);
}

// The leaves end at every touch that leaves the menu, before anything else of the touch.
void salirA(const char* destino) {
    eng::particles().cleanUp();
    tocarBoton();
    eng::scenes().gotoScene(destino);
}

}  // namespace

ENG_SCREEN(E000MENU) {
    ocultarhud();
    fondo(s, "Graficos/E000MENU.jpg");
    auto botones = capa(s);
    auto capaHojas = capa(s);
    auto enlaces = capa(s);
    eng::particles().cleanUp();
    efectos::hojas(s, *capaHojas);

    auto logo = s.image(*botones, "Graficos/e000logo.png", 266, 134, 300, -200);
    eng::TweenOptions bajada;
    bajada.time = 500;
    bajada.delay = 300;
    s.to(logo, {{eng::Prop::y, 75}}, bajada);

    const std::string escena = estado().texto("escena");
    const bool nueva = escena == "EINTRO";
    const bool rotulos = estado().texto("idioma") != "en";

    boton(s, *botones, "Graficos/e000fondo.png", 334, 33, {568, 188.75f, 134.5f, 300});
    auto nuevo = boton(s, *botones, "Graficos/e000nuevo.png", 164, 33, {568, 310, 135, 300});
    rotulo(s, *botones, "nuevo", 22, rotulos && nueva, {568, 360, 162, 300});
    auto continuar = boton(s, *botones, "Graficos/e000continuar.png", 164, 46, {568, 310, 132, 300});
    rotulo(s, *botones, "continuar", 22, rotulos && !nueva, {568, 388, 160, 300});
    nuevo->visible = nueva;
    continuar->visible = !nueva;

    boton(s, *botones, "Graficos/e000fondo.png", 334, 33, {568, 188.75f, 188.75f, 600});
    auto opciones = boton(s, *botones, "Graficos/e000opciones.png", 127, 38, {568, 348, 188, 600});
    rotulo(s, *botones, "opciones", 20, rotulos, {568, 395, 216, 600});

    boton(s, *botones, "Graficos/e000fondo.png", 334, 33, {568, 188.75f, 238.25f, 900});
    auto juegos = boton(s, *botones, "Graficos/e000ayuda.png", 93, 42, {540, 370, 235, 900});
    rotulo(s, *botones, "ayuda", 22, rotulos, {540, 388, 268, 900});

    capaEnlaces(s, *enlaces);
    auto info = s.image(*enlaces, "Graficos/e000info.png", 30, 30, 23.75f, 277);

    // The start button reads `escena` at the touch; only the form shown takes touches.
    auto empezar = [&s, n = nuevo.get(), c = continuar.get()] {
        tocarBoton();
        desvanecerCreciendo(s, n->shared_from_this());
        desvanecerCreciendo(s, c->shared_from_this());
        eng::particles().cleanUp();
        const std::string destino = estado().texto("escena");
        if (destino != "EINTRO") mostrarhud();
        eng::scenes().gotoScene(destino);
    };
    nuevo->onTouch(eng::onEnded(empezar));
    continuar->onTouch(eng::onEnded(empezar));

    auto hacia = [&s](const eng::ImagePtr& b, const char* destino) {
        b->onTouch(eng::onEnded([&s, o = b.get(), destino] {
            desvanecerCreciendo(s, o->shared_from_this());
            salirA(destino);
        }));
    };
    hacia(opciones, "E000OPCIONES");
    hacia(juegos, "E000JUEGOS");
    hacia(info, "E000CREDITOS");
}

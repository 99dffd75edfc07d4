// The third page of the opening story: two texts over the map, then the map gives way to the voyage, on which a
// small boat sails four legs before the shore.

#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "frontend/pagina_texto.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

using namespace selva;
using namespace selva::frente;

namespace {

struct Tramo {
    float x, y;
    double desde;  // ms after the touch
};
constexpr Tramo kTramos[] = {{296, 97.8f, 1000}, {235, 54.87f, 2000}, {155.87f, 45.12f, 3000}, {119, 95, 4000}};
constexpr double kFinViaje = 5000;

eng::TweenOptions en(double ms, double desde = 0) {
    eng::TweenOptions t;
    t.time = ms;
    t.delay = desde;
    return t;
}

// The page cannot be left until the voyage is over: the menu button goes and touches do nothing.
// The voyage picture and the boat lie, in this order, between the map and the band.
void viaje(eng::Screen& s, Pagina& p) {
    const eng::DisplayObjectPtr mar = p.entreMapaYVelo->child(0);
    const eng::DisplayObjectPtr barco = p.entreMapaYVelo->child(1);
    *p.momento = Momento::final;
    p.botonMenu->visible = false;
    sonarPagina(s);
    p.velo->visible = false;
    p.primero->visible = false;
    p.segundo->visible = false;
    p.aviso->visible = false;
    s.to(p.mapa, {{eng::Prop::x, 250.5f}, {eng::Prop::y, 140}, {eng::Prop::rotation, 0}}, en(500));
    s.to(p.mapa, {{eng::Prop::alpha, 0}}, en(300, 500));
    s.to(mar, {{eng::Prop::alpha, 1}}, en(500, 800));
    s.to(barco, {{eng::Prop::alpha, 1}}, en(500, 800));
    for (const Tramo& t : kTramos) s.to(barco, {{eng::Prop::x, t.x}, {eng::Prop::y, t.y}}, en(1000, t.desde));
    s.after(kFinViaje, [] { eng::scenes().gotoScene("EINTROA"); });
}

}  // namespace

ENG_SCREEN(EINTRO3) {
    estado().fijar("escena", "EINTRO");
    ocultarhud();
    auto pagina = paginaTexto(s, {"t000d", "t000e", 74, 64, 150, 350, true}, [&s](Pagina& p) { viaje(s, p); });
    fondo(s, *pagina.entreMapaYVelo, "Graficos/EINTRO3.jpg")->alpha = 0;
    s.image(*pagina.entreMapaYVelo, "Graficos/e00barco.png", 68, 56, 367, 110)->alpha = 0;
}

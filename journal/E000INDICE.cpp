// The journal's index: the notebook opened on its contents page. Three regions of the page lead to
// the maps, the guide and the hints; the close button goes back to play.

#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "journal/diario.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "shell/sonidos.h"

using namespace selva;
using namespace selva::diario;

namespace {

struct Entrada {
    float x, y, ancho, alto;
    const char* pantalla;
    eng::Effect efecto;
};

constexpr Entrada kEntradas[] = {
    {42, 13, 184, 151, "EMAPA", eng::Effect::moveFromTop},
    {257, 73, 172, 140, "EGUIA01", eng::Effect::moveFromRight},
    {61, 174, 184, 139, "EGPISTAS", eng::Effect::moveFromBottom},
};

// Back to the scene the notebook was opened in; `escena` still names it, since no journal page
// writes the record. The scene is built afresh, so its entry steps run again.
void cerrarDiario() {
    mostrarhud();
    eng::particles().cleanUp();
    tocarBoton();
    cerrarinventario();
    eng::scenes().gotoScene(estado().texto("escena"));
}

}  // namespace

ENG_SCREEN(E000INDICE) {
    ocultarhud();
    fondo(s, "Graficos/E000INDICE.jpg");
    for (const Entrada& e : kEntradas) {
        auto r = region(s, s.group(), e.x, e.y, e.ancho, e.alto);
        r->name = e.pantalla;
        alTerminar(*r, false, [e] { pasarPagina(e.pantalla, e.efecto); });
    }
    // It overlaps the guide region's top right corner and claims every touch, so a tap there only closes.
    auto cerrar = botonCerrar(s, s.group(), 410, 30);
    alTerminar(*cerrar, true, cerrarDiario);
}

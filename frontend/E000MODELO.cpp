// The template of a game scene: a background in the rain and one exit. No screen leads here, and its exit names a
// screen the game does not have.

#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "frontend/efectos/lluvia.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

using namespace selva;
using namespace selva::frente;

namespace {

// A scene's exit: the effects end and the bar closes before the next scene is asked for. A destination no unit
// has is left to the scene manager, which says so on the console; the scene then goes on as it was.
void salida(const char* destino) {
    if (eng::hasScreen(destino)) {
        eng::particles().cleanUp();
        cerrarinventario();
    }
    eng::scenes().gotoScene(destino);
}

}  // namespace

ENG_SCREEN(E000MODELO) {
    estado().fijar("escena", "E001ENTRADA");
    fondo(s, "Graficos/E001ENTRADA.jpg");
    eng::particles().cleanUp();
    efectos::lluvia(s, s.group());
    auto zona = s.rect(320, 220);
    esquina(*zona, 70, 30);
    zona->visible = false;
    zona->hitTestable = true;
    zona->onTouch(eng::onEnded([] { salida("E002ARBOL"); }));
}

// The boat at the shore, the last page of the opening story; a touch lands in the first scene of the jungle.

#include "engine/Particles.h"
#include "engine/SceneManager.h"
#include "frontend/barca.h"
#include "frontend/comun.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(EINTROB) {
    estado().fijar("escena", "EINTROB");
    auto imagen = fondo(s, "Graficos/E000INTROB.jpg");
    barca(s, 220, 320, 0.8f, false, {-1, 2, 100, 50, 2000});
    imagen->onTouch(eng::onEnded([] {
        mostrarhud();
        eng::particles().cleanUp();
        eng::scenes().gotoScene("E101LLEGADA");
    }));
}

// The closing pages, after the last area: the game becomes a new game at once, then two closing texts lead back to
// the opening story.

#include "engine/SceneManager.h"
#include "frontend/pagina_texto.h"
#include "frontend/reinicio.h"
#include "shell/hud.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(PREINTRO) {
    // From here on the saved game is a new game in the player's language, whether or not the player goes on.
    nuevaPartida();
    ocultarhud();
    paginaTexto(s, {"t622d", "t622e", 90, 90, 185, 400, false}, [](Pagina& p) {
        *p.momento = Momento::final;
        eng::scenes().gotoScene("EINTRO");
    });
}

// More games: two other games of the maker, each opening its store page; elsewhere a touch returns to the menu.

#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "frontend/enlaces.h"
#include "shell/config.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(E000JUEGOS) {
    fondo(s, "Graficos/E000JUEGOS.jpg")->onTouch(eng::onEnded(volverAlMenu));
    const float centros[] = {125, 353};
    for (std::size_t i = 0; i < kOtrosJuegos.size(); ++i) {
        auto zona = s.rect(212, 114, centros[i], 212.5f);
        zona->visible = false;
        zona->hitTestable = true;
        const FichaTienda& ficha = kOtrosJuegos[i];
        // Claimed, so the picture beneath does not also lead back to the menu.
        zona->onTouch(eng::onEnded([&ficha] { abrirFicha(ficha); }, true));
    }
}

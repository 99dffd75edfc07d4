#pragma once
// The text page of the opening story and of the closing pages: a map on the story's background, a dark band with
// two texts that swap on a first touch, a prompt, and on some pages a menu button. What the second touch does is
// the page's own.

#include <functional>
#include <memory>

#include "engine/Context.h"
#include "engine/Display.h"

namespace selva::frente {

struct FormaPagina {
    const char* primero;   // key of the first text
    const char* segundo;   // key of the second text
    float yPrimero = 74;   // both texts' centre line: the first's ...
    float ySegundo = 70;   // ... and the second's
    float yAviso = 160;    // the prompt's centre
    float altoVelo = 350;  // the band is centred on the top edge, so it covers half of this
    bool botonMenu = true;
};

// Where a page stands: first text shown; the texts moving; second text shown; a page's own last motion running.
enum class Momento { primero, cambio, segundo, final };

struct Pagina {
    eng::ImagePtr fondo;
    eng::ImagePtr mapa;
    eng::GroupPtr entreMapaYVelo;  // a page's own pictures, above the map and under the band
    eng::RectPtr velo;
    eng::TextPtr primero, segundo, aviso;
    eng::ImagePtr botonMenu;  // null without one
    std::shared_ptr<Momento> momento;
};

// Builds the page in the screen. A touch ending on the picture while the first text stands swaps the texts (with
// the button sound); while the second stands it runs `segundoPaso`; while they move it does nothing. The menu
// button leads to the main menu and never turns the page.
Pagina paginaTexto(eng::Screen& s, const FormaPagina& forma, std::function<void(Pagina&)> segundoPaso);

// The sound of a page turned over.
void sonarPagina(eng::Screen& s);

// The second step of the story's first page: the picture swells to 1.3 times in 200 ms (seen during the
// cross-fade), the page sound plays, and the letter follows.
std::function<void(Pagina&)> pasarALaCarta(eng::Screen& s);

}  // namespace selva::frente

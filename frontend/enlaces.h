#pragma once
// The store and web links of the front end. Every identifier and address comes from the settings in
// shell/config.h; nothing here builds an address from anything else the player can change.

#include "engine/Context.h"
#include "engine/Display.h"
#include "shell/config.h"

namespace selva::frente {

// Opens a game's page in the store pop-up (in a window: its store page in the browser).
void abrirFicha(const FichaTienda& ficha);
// Opens this app's rating page.
void valorarJuego();

// The main menu's link layer, in `capa`: the web bar, the rating picture, the Twitter and Facebook pictures.
// None of them claims its touch or plays a sound; the menu stays. (The info button beside them is the menu's.)
void capaEnlaces(eng::Context& c, eng::Group& capa);

}  // namespace selva::frente

#pragma once
// The pieces every page of the journal is made of: the notebook's full-page picture, the invisible
// regions that turn to another page, the back and close buttons, and the changes of page.

#include <functional>
#include <string>

#include "engine/Context.h"
#include "engine/Effect.h"

namespace selva::diario {

// Tween timing: ms long, starting after delay ms.
eng::TweenOptions durante(double ms, double delay = 0);

// A 568 x 384 picture centred on the content area.
eng::ImagePtr fondo(eng::Screen& s, const std::string& archivo);

// An invisible rectangle that still takes touches, placed by its top-left corner.
eng::RectPtr region(eng::Screen& s, eng::Group& padre, float x, float y, float ancho, float alto);

// Calls accion when a touch ends on obj. `reclama`: the handler claims the touch in every phase, so that
// nothing beneath it ever sees that touch.
void alTerminar(eng::DisplayObject& obj, bool reclama, std::function<void()> accion);

// The 58 x 58 back button "Graficos/Batras.png" and close button "Graficos/Bcerrar.png", placed by their
// top-left corner.
eng::ImagePtr botonAtras(eng::Screen& s, eng::Group& padre, float x, float y);
eng::ImagePtr botonCerrar(eng::Screen& s, eng::Group& padre, float x, float y);

// Plays the page-turn sound and asks for the screen.
void pasarPagina(const std::string& pantalla, eng::Effect efecto = eng::Effect::crossfade);

// The back buttons of the index's own pages: the button sound, the heads-up display shown for the way
// back (the index hides it again as it is built), then the index.
void volverAlIndice();

// The way back of the screens that leave as a game scene does: the heads-up display shown, the particle
// effects cleared, the button sound, the inventory bar closed, then the screen.
void salirA(const std::string& pantalla);

}  // namespace selva::diario

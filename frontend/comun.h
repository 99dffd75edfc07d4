#pragma once
// Small building blocks the front-end screens share: full-screen pictures, placing by a corner, touch handlers
// that act when a touch ends, and the texts of the menus and story pages.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Context.h"
#include "engine/Display.h"
#include "engine/Touch.h"

namespace selva::frente {

// A 568 x 384 picture centred on the content area, so that it also fills the margins of wider screens.
eng::ImagePtr fondo(eng::Context& c, eng::Group& capa, const std::string& archivo);
eng::ImagePtr fondo(eng::Context& c, const std::string& archivo);

// A new layer on top of the screen's group.
eng::GroupPtr capa(eng::Screen& s);

// Places an object by its top-left corner.
void esquina(eng::DisplayObject& o, float x, float y);

// The way back of the menu's own screens: the button sound, then the main menu by a cross-fade.
void volverAlMenu();

// A text box of the front end: `ancho` 0 is one line as wide as the text.
eng::TextOptions textoDe(std::string texto, std::string_view familia, float tam, eng::Color color, float ancho = 0);

// The text buttons of the options and language screens: label centred, light blue, white while pressed; placed by
// their top-left corner; `alSoltar` runs when a touch that began on the button ends on it. They claim their touches.
eng::TextButtonPtr botonTexto(eng::Context& c, eng::Group& capa, std::string etiqueta, float tam, float izquierda,
                              float arriba, std::function<void()> alSoltar);

inline constexpr eng::Color kBlanco{255, 255, 255, 255};
inline constexpr eng::Color kTinta{64, 42, 18, 255};  // the handwriting of the letter and the notes

}  // namespace selva::frente

#pragma once
// A note pop-up: a sheet of paper with a handwritten text, shown over the scene until its close button is
// touched. The ten notes POP01 to POP10 differ only in their text.

#include <string_view>

#include "engine/Context.h"

namespace selva::frente {

// Builds the note with the text of `clave` in the current language. The paper takes every touch that lands on it,
// so that nothing of the scene beneath answers a touch on the note.
void nota(eng::Screen& s, std::string_view clave);

}  // namespace selva::frente

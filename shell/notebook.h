#pragma once
// The notebook's sprite sheet "notebook.png" and its two sequences.

#include <memory>
#include <vector>

#include "engine/Display.h"

namespace selva {

// Ten trimmed frames in an untrimmed 89 x 54 frame.
std::shared_ptr<const eng::SpriteSheet> hojaNotebook();
// "abrir" (the notebook opens, 400 ms) and "dibujar" (a page is drawn on, 1500 ms), each played once.
std::vector<eng::SpriteSequence> secuenciasNotebook();

}  // namespace selva

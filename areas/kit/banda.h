#pragma once
// Conditions on a scene's text bands, read when a touch asks: a clue spot that answers only while its band is not
// showing, a success that hides only a band shown by an earlier touch.

#include <string>

#include "areas/kit/condicion.h"

namespace selva::kit {

// The band is showing: fading in, held or fading out (its rectangle's opacity is not 0). A band asked for in the
// same touch has not begun to fade in yet and is not showing.
Cond bandaMostrada(std::string banda);

}  // namespace selva::kit

#pragma once
// Where the game's pictures and sounds are read from: the folder that holds Graficos/ and Audio/.

#include <string>

namespace selva {

// For an installed copy, the data folder installed beside the program (bin/../share/selva); else the folder fixed at
// build time (the source tree). --assets on the command line, then SELVA_ASSETS, override it (the app's settings
// name the variable).
std::string carpetaDeArte();

}  // namespace selva

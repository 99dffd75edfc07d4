#pragma once
// Where the game's pictures and sounds are read from: the folder that holds Graficos/ and Audio/.

#include <string>

namespace selva {

// SELVA_ASSETS when it is set; else, for an installed copy, the data folder installed beside the program
// (bin/../share/selva); else the folder fixed at build time (the source tree). --assets on the command line
// overrides all of them.
std::string carpetaDeArte();

}  // namespace selva

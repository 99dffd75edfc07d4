#pragma once
// Start-up: the app's settings, the order in which the game makes itself ready, and its script commands.

#include "engine/App.h"
#include "engine/Script.h"

namespace selva {

// The settings the engine runs the game under.
eng::AppSettings ajustesApp();

// Makes the game ready and asks for the title screen. Runs at every start (and again after a restart).
void arrancar();

// The script commands that need the game: set, expect, expect-inventory, expect-selected, expect-save,
// expect-no-save, select, and the text resolver of expect-text.
void registrarComandos(eng::ScriptRunner& r);

}  // namespace selva

#pragma once
// The reset to a new game, as both of the front end's resets do it (the options screen's and the closing pages').

namespace selva::frente {

// Resets the record but the language and writes it (reiniciarjuego), and closes the inventory bar, so that the
// new game does not start with the old bar open and empty.
void nuevaPartida();

}  // namespace selva::frente

/*
 * Starts a new game by resetting the record, then closing the inventory.
 */
#include "frontend/reinicio.h"

#include "shell/hud.h"
#include "shell/partida.h"

namespace selva::frente {

void nuevaPartida() {
    reiniciarjuego();
    cerrarinventario();
}

}  // namespace selva::frente

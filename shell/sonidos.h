#pragma once
// The four sounds every screen shares, loaded once at start-up.

#include "engine/Audio.h"

namespace selva {

extern eng::SoundPtr SBoton;       // "Audio/SBoton.wav": buttons and back buttons, the menu button
extern eng::SoundPtr SInventario;  // "Audio/SInventario.wav": the inventory bar's open and close buttons
extern eng::SoundPtr sdibujar;     // "Audio/sdibujar.wav": the notebook's drawing animation
extern eng::SoundPtr slibreta;     // "Audio/PasarPagina.wav": the notebook button and the journal's pages

// Loads the four, in the order SBoton, SInventario, sdibujar, slibreta.
void cargarSonidos();

// Plays a shared sound once on any free channel (nothing before cargarSonidos).
void tocar(const eng::SoundPtr& s);
inline void tocarBoton() { tocar(SBoton); }

}  // namespace selva

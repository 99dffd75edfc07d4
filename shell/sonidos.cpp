/*
 * Keeps the shared sound handles, which stay empty until cargarSonidos assigns them; tocar tests
 * for that, so an early call is silent.
 */
#include "shell/sonidos.h"

namespace selva {

eng::SoundPtr SBoton;
eng::SoundPtr SInventario;
eng::SoundPtr sdibujar;
eng::SoundPtr slibreta;

void cargarSonidos() {
    SBoton = eng::audio().load("Audio/SBoton.wav");
    SInventario = eng::audio().load("Audio/SInventario.wav");
    sdibujar = eng::audio().load("Audio/sdibujar.wav");
    slibreta = eng::audio().load("Audio/PasarPagina.wav");
}

void tocar(const eng::SoundPtr& s) {
    if (s) eng::audio().play(s);
}

}  // namespace selva

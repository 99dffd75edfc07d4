#include "areas/kit/ambiente.h"

#include <utility>

#include "areas/kit/escena.h"
#include "engine/Audio.h"

namespace selva::kit {

namespace {

void bucle(Escena& e, const std::string& archivo, int canal) {
    eng::PlayOptions o;
    o.channel = canal;
    o.loops = -1;
    e.pantalla().play(e.pantalla().loadSound(archivo), o);
}

}  // namespace

Bloque ambienteSi(Cond cuando, std::string archivo, int canal) {
    return Codigo{[cuando = std::move(cuando), archivo = std::move(archivo), canal](Escena& e) {
        if (cuando(e)) bucle(e, archivo, canal);
    }};
}

Bloque seguirAmbiente(std::string archivo, int canal) {
    return Codigo{[archivo = std::move(archivo), canal](Escena& e) {
        const eng::ChannelState& c = eng::audio().channel(canal);
        // Playing the same loop on its channel takes it over instead of starting it again.
        if (c.playing && c.loops == -1 && c.file == archivo) bucle(e, archivo, canal);
    }};
}

}  // namespace selva::kit

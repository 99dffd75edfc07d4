// The shore of the opening story, seen from the water: the boat rises into view and rocks; the pond sounds.

#include "engine/Audio.h"
#include "engine/SceneManager.h"
#include "frontend/barca.h"
#include "frontend/comun.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::frente;

namespace {
constexpr int kCanalEstanque = 17;
}

ENG_SCREEN(EINTROA) {
    estado().fijar("escena", "EINTROA");
    auto imagen = fondo(s, "Graficos/E000INTROA.jpg");
    auto bote = barca(s, 250, 350, 1, true, {-2, 3, 100, 50, 2000});
    eng::TweenOptions subida;
    subida.time = 2000;
    s.to(bote, {{eng::Prop::y, 315.37f}}, subida);
    eng::PlayOptions bucle;
    bucle.channel = kCanalEstanque;
    bucle.loops = -1;
    s.play(s.loadSound("Audio/SonidoEstanque.wav"), bucle);
    imagen->onTouch(eng::onEnded([&s] {
        s.play(s.loadSound("Audio/balsa.wav"));
        eng::audio().stop(kCanalEstanque);
        eng::scenes().gotoScene("EINTROB");
    }));
}

// Options: the music and sound volumes, the way to the language choice, and the reset to a new game.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "frontend/reinicio.h"
#include "shell/EstadoJuego.h"
#include "shell/config.h"
#include "shell/sonidos.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::frente;

namespace {

void etiqueta(eng::Screen& s, const char* clave, float tam, float x, float y) {
    s.text(textoDe(traducciones::texto(clave), fuente, tam, kBlanco, 390), x, y);
}

// A volume slider, 188 long with its left end at x 196, set from the record. Building it writes nothing: only a
// move of the knob sets the value and applies it to the audio at once.
void deslizador(eng::Screen& s, const char* nombre, float arriba, void (*aplicar)(double)) {
    const double v = estado().numero(nombre);
    eng::SliderOptions o;
    o.width = 188;
    o.value = std::isfinite(v) ? static_cast<float>(v * 100) : 0.f;
    o.onChange = [nombre, aplicar](float valor) {
        const double fraccion = valor / 100.0;
        estado().fijar(nombre, fraccion);
        aplicar(fraccion);
    };
    auto d = s.slider(s.group(), o);
    d->name = nombre;
    d->setPosition(196 + o.width / 2, arriba + std::max(o.trackHeight, o.handleHeight) / 2);
}

void confirmarReinicio(const std::weak_ptr<eng::Group>& pantalla) {
    std::vector<std::string> botones = {traducciones::texto("cancelar"), "OK"};
    eng::showAlert(traducciones::texto("reiniciar"), traducciones::texto("eliminar"), std::move(botones),
                   [pantalla](int boton) {
                       auto g = pantalla.lock();
                       if (boton != 2 || !g || g->removed()) return;  // cancelled, or the screen is gone
                       tocar(eng::audio().load("Audio/SItem.wav"));
                       nuevaPartida();
                       eng::scenes().gotoScene("E000MENU");
                   });
}

}  // namespace

ENG_SCREEN(E000OPCIONES) {
    fondo(s, "Graficos/E000OPCIONES.jpg")->onTouch(eng::onEnded(volverAlMenu));
    if (estado().texto("idioma") != "en") etiqueta(s, "opcion", 22, 390, 70);
    etiqueta(s, "musica", 30, 230, 104);
    deslizador(s, "vmusica", 88, [](double v) { eng::audio().setVolume(kCanalMusica, v); });
    etiqueta(s, "sonidos", 30, 230, 153.25f);
    deslizador(s, "vsonido", 138, [](double v) { eng::audio().setMasterVolume(v); });

    botonTexto(s, s.group(), traducciones::texto("sidioma"), 18, 150, 190,
               [] { eng::scenes().gotoScene("E000IDIOMAS", eng::Effect::moveFromRight); });
    botonTexto(s, s.group(), traducciones::texto("reiniciar"), 18, 150, 245,
               [pantalla = std::weak_ptr<eng::Group>(s.groupPtr())] { confirmarReinicio(pantalla); });
}

#include "shell/arranque.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Context.h"
#include "engine/Particles.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "shell/EstadoJuego.h"
#include "shell/arte.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/inventario.h"
#include "shell/partida.h"
#include "shell/sonidos.h"

namespace selva {

eng::AppSettings ajustesApp() {
    eng::AppSettings a;
    a.title = "Selva";
    a.organisation = "selva";
    a.name = "selva";
    a.contentWidth = kAnchoContenido;
    a.contentHeight = kAltoContenido;
    a.fps = kFotogramasPorSegundo;
    a.hiResScale = kEscalaSufijo2;
    a.hiResSuffix = "@2";
    a.assetRoot = carpetaDeArte();
    a.assetVariable = "SELVA_ASSETS";
    a.assetFolders = {"Graficos", "Audio"};
    // What the text table holds; any other device language reads English.
    a.languages = {{"en", "English"}, {"es", "Spanish"}};
    a.reservedChannels = {kCanalMusica};
    a.reservedChannels.insert(a.reservedChannels.end(), kCanalesAmbiente.begin(), kCanalesAmbiente.end());
    a.fontSubstitutes = {
        {std::string(fuente), {"Averia Serif GWF"}},
        {std::string(fcarta), {"Dancing Script"}},
        {std::string(fgill), {"Gillius ADF Cond", "Gillius ADF", "PT Sans Narrow"}},
    };
    return a;
}

namespace {

// A volume of the record as the audio takes it: a saved text converted, kept within 0 to 1.
double volumen(std::string_view nombre, double porDefecto) {
    double v = estado().numero(nombre);
    if (std::isnan(v)) return porDefecto;
    return std::clamp(v, 0.0, 1.0);
}

void empezarMusica() {
    // The record's `pista` is written back as read but never taken as a path.
    eng::SoundPtr musica = eng::game().loadSound(std::string(kMusica));
    eng::PlayOptions o;
    o.channel = kCanalMusica;
    o.loops = -1;
    eng::game().play(musica, o);
    eng::audio().setVolume(kCanalMusica, volumen("vmusica", 0.6));
    eng::audio().setMasterVolume(volumen("vsonido", 0.9));
}

}  // namespace

void arrancar() {
    eng::hideStatusBar();
    // The particle package and the scene manager are the engine's and ready before the game's code runs.
    prepararInventario();
    cargarSonidos();
    eng::GroupPtr raiz = eng::game().group();
    raiz->name = "raiz";
    estado().vaciar();
    cargarestado();
    instalarGuardadoAlSalir();
    empezarMusica();
    cargari();
    construirhud();
    raiz->insert(eng::scenes().view());
    eng::scenes().gotoScene("E000TITULO");
}

}  // namespace selva

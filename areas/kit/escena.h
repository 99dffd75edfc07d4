#pragma once
// A game scene as a table: its identifier, visited flag, background and sounds, and its blocks in stacking order.
//
//   ESCENA(E103GRADAS) {
//       return {.sonidos = {"Audio/MoverPiedra.wav"},
//               .bloques = {Imagen{...}, Zona{...}, Atras{.destino = "E101LLEGADA"}}};
//   }
//
// Building it (each time the scene manager asks for it, from the state values as they are then): `escena` set to the
// identifier, the visited flag to 1, mostrarhud, the background "fondo", then every block in order. The definition
// function runs at every build, so what it captures (a puzzle's pieces) starts afresh on every entry. Everything the
// blocks create belongs to the screen and ends when it is left.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "areas/kit/bloques.h"
#include "areas/kit/condicion.h"
#include "areas/kit/pasos.h"
#include "engine/Audio.h"
#include "engine/Context.h"
#include "engine/Handle.h"

namespace selva::kit {

struct Definicion {
    std::string id{};          // filled in from the unit's name
    std::string visitado{};    // default: the identifier followed by "V"
    bool sinVisitado = false;  // the scene has no visited flag
    std::string fondo{};       // default: "Graficos/" + identifier + ".jpg", 568 x 384 centred
    bool sinFondo = false;
    bool hud = true;                     // mostrarhud on entry
    std::vector<std::string> sonidos{};  // loaded when the scene is built (the item sound, its effect sounds)
    std::vector<Bloque> bloques{};
};

using FuenteDefinicion = Definicion (*)();

// Registers a scene unit under its identifier. Returns true.
bool registrar(const char* id, FuenteDefinicion f);

#define ESCENA(ID)                                                                                       \
    static ::selva::kit::Definicion ID##_definicion();                                                   \
    [[maybe_unused]] static const bool ID##_registrada = ::selva::kit::registrar(#ID, &ID##_definicion); \
    static ::selva::kit::Definicion ID##_definicion()

// A built scene: its named objects and bands, for steps, for the scene's own code and for tests.
class Escena {
public:
    Escena(eng::Screen& s, std::string id);
    ~Escena();
    Escena(const Escena&) = delete;
    Escena& operator=(const Escena&) = delete;

    const std::string& id() const { return id_; }
    eng::Screen& pantalla() { return s_; }
    eng::Group& grupo() { return s_.group(); }

    // A named object (the first part of a band or a bubble: its rectangle, its picture); nullptr when none.
    eng::DisplayObjectPtr objeto(std::string_view nombre) const;
    eng::ImagePtr imagen(std::string_view nombre) const;
    bool tiene(std::string_view nombre) const;
    std::vector<std::string> nombres() const;  // in the order created
    // Puts an object made by the scene's own code under a name. `plena`: its opacity when shown.
    void nombrar(const std::string& nombre, eng::DisplayObjectPtr obj, float plena = 1);

    // Live or dead (a dead hotspot is passed over; a dead handler lets the touch by).
    void vivo(std::string_view nombre, bool v);
    bool esVivo(std::string_view nombre) const;
    // Adds a touch handler to a named object, after those it has; all of them run on a touch, in order, and it
    // goes no further down when one claims it. The handler runs only while the object is live.
    void alTocar(const std::string& nombre, eng::TouchHandler h);

    void mostrarBanda(std::string_view nombre);
    void ocultarBanda(std::string_view nombre);
    // The band's rectangle is not at opacity 0 (fading in, held or fading out).
    bool bandaVisible(std::string_view nombre) const;

    void ejecutar(const Pasos& pasos);
    void ejecutar(const Paso& paso);
    // Plays a sound once (loaded and kept with the scene).
    void sonar(const std::string& archivo, double maxMs = 0);

    // The beam dial's angle (the dial named so), for tests.
    int anguloDial(std::string_view nombre) const;

    // Engine side: builds the blocks of a definition.
    void construir(const Definicion& d);
    struct Nodo;
    struct DialVivo;

private:
    Nodo* nodo(std::string_view nombre) const;
    Nodo& crearNodo(const std::string& nombre, eng::DisplayObjectPtr obj, float plena);
    void bloque(const Bloque& b);
    Nodo& crearImagen(const Imagen& im);
    void crearDial(const Dial& d);
    void dibujarDial(DialVivo& d);
    void tocarDial(DialVivo& d);
    void mecer(Nodo* n, const Mecer& m, bool ida);
    void limpiarEfectosUnaVez();
    Nodo* exigir(std::string_view nombre) const;
    eng::Handle tween(const eng::DisplayObjectPtr& o, eng::TweenTargets t, double ms, double retraso,
                      eng::Easing e = eng::Easing::linear);

    eng::Screen& s_;
    std::string id_;
    std::vector<std::unique_ptr<Nodo>> nodos_;
    std::map<std::string, Nodo*, std::less<>> porNombre_;
    std::vector<std::string> bandas_;
    std::vector<std::unique_ptr<DialVivo>> diales_;
    std::map<std::string, eng::SoundPtr, std::less<>> sonidos_;
    bool efectosLimpios_ = false;
};

// The scene built into a screen by the kit (nullptr for a screen that is not a kit scene, or none).
Escena* escenaDe(eng::Screen* s);
// The scene the scene manager shows.
Escena* escenaActual();

}  // namespace selva::kit

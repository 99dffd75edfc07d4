#pragma once
// What a block does on success, on refusal or when touched: a short list of steps, run in order, from this small
// vocabulary. Objects and bands are named by the names the scene's blocks gave them; a name the scene does not have
// prints a console line and the step does nothing.
//
//   Pasos{Sonido{"Audio/CortarMachete.wav"}, Fundir{"ramas", 0, 1000}, Vivo{"gradas"}, OcultarBanda{"A"}}

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "areas/kit/condicion.h"
#include "engine/Effect.h"
#include "engine/Tween.h"

namespace selva::kit {

struct Paso;
// A list of steps. Its making, copying and ending are compiled once, in the kit, where a step is a complete type:
// steps hold lists of steps themselves (Esperar, Si), before a step is defined.
struct Pasos : std::vector<Paso> {
    using vector::vector;
    Pasos();
    Pasos(const Pasos&);
    Pasos(Pasos&&) noexcept;
    Pasos& operator=(const Pasos&);
    Pasos& operator=(Pasos&&) noexcept;
    ~Pasos();
};

// Plays a sound once on any free channel (loaded with the scene). `maxMs` > 0 cuts it off after that long.
struct Sonido {
    std::string archivo{};
    double maxMs = 0;
};
// Stops what plays on a channel (an ambient loop before its scene's own exit).
struct Parar {
    int canal{};
};
// Fades an object to `alpha` (for a band or a bubble, 1 is its shown opacity) over ms, after a delay. Fades of the
// same object asked for earlier go on until this one starts, then it takes over.
struct Fundir {
    std::string objeto{};
    float alpha{};
    double ms{};
    double retraso = 0;
};
// Shows an object at once (its shown opacity).
struct Mostrar {
    std::string objeto{};
};
// Hides an object at once: its running and pending animations end with it, so that nothing brings it back.
struct Ocultar {
    std::string objeto{};
};
// Moves, turns or scales an object over ms, after a delay; the properties left out do not change. A mirrored
// picture keeps its mirroring when scaled.
struct Mover {
    std::string objeto{};
    std::optional<float> x{}, y{}, rotacion{}, escala{};
    double ms = 0;
    double retraso = 0;
    eng::Easing curva = eng::Easing::linear;
};
// Moves one property through the given values, one after another, `ms` each (a jiggle: 200.25, 204.25, 202.25).
struct Vaiven {
    std::string objeto{};
    eng::Prop propiedad{};
    std::vector<float> valores{};
    double ms{};
};
// The screen shake: every 3d ms, `veces` times, the objects go to x 242, 238 and back to 240 in moves of d ms.
struct Sacudida {
    double d = 25;
    int veces{};
    std::vector<std::string> objetos{"fondo"};
};
// Sets a state value.
struct Fijar {
    std::string valor{};
    double v = 1;
};
// Makes a hotspot or a touch handler live (or dead: passed over as if absent).
struct Vivo {
    std::string objeto{};
    bool vivo = true;
};
// With a delay, the band shows that much later: one delayed showing of a band at most, a new one replacing it, and
// hiding the band (also by starting another band) cancels it, so that a stale answer never covers a later one.
struct MostrarBanda {
    std::string banda{};
    double retraso = 0;
};
// Hides a band at once, fades, pending fade-out and delayed showing included.
struct OcultarBanda {
    std::string banda{};
};
// agregarItem: appends the item and opens the bar on its page.
struct Agregar {
    int item{};
};
// removerItem: closes the bar and removes the item used.
struct Remover {};
// cerrarinventario: closes the bar and clears the selection.
struct CerrarBarra {};
// abrirmanual: opens the bar on a page.
struct AbrirManual {
    int pagina = 1;
};
// ocultarhud.
struct OcultarHud {};
// Runs steps after ms; the scene owns the wait, so leaving the scene first cancels them.
struct Esperar {
    double ms{};
    Pasos luego{};
};
// Notes a clue: if its flag is 0, the notebook's drawing animation and the flag set to 1. With a delay the step
// belongs to the game, not the scene: it still happens when the scene has been left before it is due.
struct Pista {
    std::string bandera{};
    double retraso = 0;
};
// The exit steps: the particle effects cleared, the button sound (back buttons), the bar closed (or the used item
// removed), then the change of screen. A target that no unit has only prints the scene manager's console line.
// When a change was already asked for in the same touch, the first one stands and this exit does nothing.
struct Ir {
    std::string destino{};
    bool boton = false;
    bool limpiar = true;   // clear the particle effects
    bool cerrar = true;    // cerrarinventario
    bool remover = false;  // removerItem instead of cerrarinventario
    eng::Effect efecto = eng::Effect::crossfade;
};
// Opens a note pop-up over the scene, with the paper sound.
struct AbrirNota {
    std::string pop{};
};
// Closes an open note pop-up (nothing when none is open).
struct CerrarNota {};
// Starts a particle emitter that the scene prepared (the smoke puff, an explosion).
struct Lanzar {
    std::string emisor{};
};
// Chooses by a condition read when the step runs.
struct Si {
    Cond cond{};
    Pasos entonces{};
    Pasos sino{};
};
// A scene's own code (a puzzle's logic).
struct Hacer {
    std::function<void(Escena&)> f;
};

struct Paso : std::variant<Sonido, Parar, Fundir, Mostrar, Ocultar, Mover, Vaiven, Sacudida, Fijar, Vivo, MostrarBanda,
                           OcultarBanda, Agregar, Remover, CerrarBarra, AbrirManual, OcultarHud, Esperar, Pista, Ir,
                           AbrirNota, CerrarNota, Lanzar, Si, Hacer> {
    using variant::variant;
    // Compiled once, in the kit, not in every screen that lists steps.
    Paso(const Paso&);
    Paso(Paso&&) noexcept;
    Paso& operator=(const Paso&);
    Paso& operator=(Paso&&) noexcept;
    ~Paso();
};

}  // namespace selva::kit

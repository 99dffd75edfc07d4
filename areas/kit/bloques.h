#pragma once
// The blocks a game scene is made of. A scene lists them in the order they stack: a later block lies above an
// earlier one. Every block has a name, by which steps, tests and scripts find it; the kit gives the usual ones
// ("fondo" for the background, "atras" for the back button).
//
// Places are content units; a picture is placed by its centre unless it names another reference point. Conditions
// are read when the scene is built, unless said otherwise.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "areas/kit/condicion.h"
#include "areas/kit/humo.h"
#include "areas/kit/pasos.h"
#include "areas/kit/salpicadura.h"
#include "engine/Display.h"
#include "engine/Geometry.h"
#include "shell/inventario.h"

namespace selva::kit {

namespace item = ::selva::item;  // the items by name: `.item = item::orbeVerde`

inline constexpr eng::Color kVerde{88, 251, 76, 255};     // remarks and refusals
inline constexpr eng::Color kBlanco{255, 255, 255, 255};  // things found or done

inline constexpr const char* kSonidoItem = "Audio/SItem.wav";
inline constexpr const char* kSonidoPapel = "Audio/papel.wav";

// A rectangle of the screen, given by its top-left corner (esquina) or its centre (centro).
struct Caja {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
};
constexpr Caja esquina(float x, float y, float w, float h) { return {x, y, w, h}; }
constexpr Caja centro(float cx, float cy, float w, float h) { return {cx - w / 2, cy - h / 2, w, h}; }

// How a picture is drawn on entry when its condition holds (an end state: the slab risen, the mouth open). The
// fields left out keep the picture's own values.
struct Pose {
    Cond cuando{};
    std::optional<float> x{}, y{}, rotacion{}, escala{}, alpha{};
};

// A picture from "Graficos/". Shown (its `alpha`) while `mostrar` holds, else drawn at opacity 0, which takes no
// touches. The first pose whose condition holds is applied after that.
struct Imagen {
    std::string nombre{};
    std::string archivo{};
    float w = 0, h = 0;
    float x = 0, y = 0;
    eng::RefPoint ref = eng::RefPoint::center;
    float rotacion = 0;
    float escalaX = 1, escalaY = 1;
    float alpha = 1;
    Cond mostrar{};
    std::vector<Pose> poses{};
    // Where the scene gives the figures of a touch area that differ from the drawn picture (a turned picture hit
    // as if unturned), the picture is touched through this rectangle instead, while it is shown.
    std::optional<Caja> toque{};
};

// A filled rectangle (a darkness over the screen). `tocable`: it takes touches even when transparent.
struct Rectangulo {
    std::string nombre{};
    Caja caja{};
    eng::Color color{0, 0, 0, 255};
    float alpha = 1;
    Cond mostrar{};
    bool tocable = false;
};

// A hotspot: an invisible rectangle that takes touches while live (a dead one is passed over), or a touch action on
// a picture named by `sobre`. It acts when a touch ends over it, whatever the touch began on (`alEmpezar`: when it
// begins). `reclama`: the touch goes no further down, in every phase.
struct Zona {
    std::string nombre{};
    Caja zona{};
    std::string sobre{};
    Cond vivo{};
    Pasos alTocar{};
    bool reclama = false;
    bool alEmpezar = false;
};

// A text band: a black rectangle 600 x 250 centred at (240, 0) and a text box 370 wide in `fuente` size 22 centred
// at (240, 64), both at opacity 0 until shown. Shown, it fades in to `opacidad` (the text to 1) in 200 ms, holds
// `espera` ms from the start and fades out over 500 ms. It does not restart while it shows; starting it hides the
// scene's other bands at once, unless `ocultaOtras` is false.
struct Banda {
    std::string nombre{};
    std::string clave{};
    eng::Color color = kVerde;
    float opacidad = 0.6f;
    double espera = 4500;
    bool ocultaOtras = true;
};

// The back button, "Graficos/Batras.png" 58 x 58 with its top-left corner at (30, 200), named "atras": the exit
// steps with the button sound (unless `sonido` is false) to the parent screen by `efecto`, after `antes`. Whether it
// claims its touch is its area's rule unless `reclama` says otherwise: from area 2 on it claims (it acts alone); in
// area 1 it does not, so a hotspot or pick-up beneath acts on the same touch too (the way back, asked first, is the
// change taken).
struct Atras {
    std::string destino{};
    std::optional<bool> reclama{};
    Pasos antes{};
    float x = 30, y = 200;
    eng::RefPoint ref = eng::RefPoint::topLeft;
    bool sonido = true;
    eng::Effect efecto = eng::Effect::crossfade;
};

// A pick-up: on touch end while its taken flag is 0, the item sound, its message band, the picture faded out (at
// once when `fundido` is 0; earlier fades of it end there), the flag set to 1 and agregarItem (abrirmanual when
// there is no item), then `ademas`. On entry with the flag 1 the picture is hidden. The picture is its own
// (`imagen`), or one the scene declared before (`sobre`). `cuando`: it answers only while this also holds.
// `reclama`: it keeps every touch from what lies beneath while it can be hit, its fade-out after it was taken included.
struct Recoger {
    Imagen imagen{};
    std::string sobre{};
    std::string bandera{};
    int item = 0;
    std::string mensaje{};
    double fundido = 200;
    bool abrirManual = false;  // after agregarItem, the bar's first page
    bool reclama = false;
    Pasos ademas{};
    Cond cuando{};
};

// What an item target answers to the listed items, instead of its usual refusal.
struct Respuesta {
    std::vector<int> items{};
    Pasos pasos{};
    bool reclama = false;
};

// What happens to the required item after a success.
enum class Uso {
    gasta,    // removerItem
    guarda,   // cerrarinventario: the item stays
    enPasos,  // the success steps do it themselves (removed, then another item added)
};

// An item target: on touch end while its done flag is 0 (always, without a flag), the selected item decides: the
// required one runs `exito`, sets the flag to 1 and uses the item as `uso` says, after which the target answers no
// more; a listed item gets its own answer; any other item or none gets `rechazo` (its refusal band, and a sound or
// a jiggle where the scene has one). The touch area is a picture the scene declared before (`sobre`) or a hotspot
// of its own (`zona`).
struct Objetivo {
    std::string nombre{};
    std::string sobre{};
    Caja zona{};
    std::string hecho{};
    int item{};
    Pasos exito{};
    Uso uso = Uso::gasta;
    Pasos rechazo{};
    std::vector<Respuesta> otras{};
    bool reclama = false;         // on success
    bool reclamaRechazo = false;  // on refusal
};

// A note opener: a hotspot over a paper (or the paper's own picture, `sobre`) that plays the paper sound and opens
// the note pop-up; it does not claim, and it opens the note as often as it is touched.
struct Nota {
    std::string nombre{};
    Caja zona{};
    std::string pop{};
    std::string sobre{};
};

// A tutorial bubble: "Graficos/e101globo.png" 108 x 78 at (x, y) with its scales (a negative x scale mirrors it),
// and a text box 125 x 90 in "Gill Sans MT Condensed" size 16, white, centred at (tx, ty). Shown, the picture has
// opacity 1 and the text 0.7; steps fade it as one (Fundir 1 shows it, 0 hides it).
struct Globo {
    std::string nombre{};
    float x{}, y{};
    float escalaX{}, escalaY{};
    std::string clave{};
    float tx{}, ty{};
    Cond mostrado = nunca();
};

// Particle presets, put into the scene's group where they are declared. The first effect of a scene clears every
// effect left before it.
// Light motes: drifting specks of light over the whole screen, `tasa` a second.
struct Motas {
    float tasa{};
};
// Falling leaves (the front end's preset): the kinds listed by picture number (1 to 3), in that order; all three
// by default.
struct Hojas {
    std::vector<int> tipos{2, 1, 3};
};
// Mine dust, started at once.
struct Polvo {};
struct Agua {
    Salpicadura s{};
};
// Smoke puff, prepared here and fired by the step Lanzar{h.nombre}.
struct Bocanada {
    Humo h{};
};
// An effect of the scene's own: builds its emitters into the group it is given.
struct Efecto {
    std::function<void(Escena&, eng::Group&)> crear;
};

// A looping background sound on its own channel, owned by the scene.
struct Ambiente {
    std::string archivo{};
    int canal{};
};

// Rocking: the object turns from `desde` to `hasta` over `ms` after `pausaIda`, back over `ms` after `pausaVuelta`,
// for as long as the scene is shown.
struct Mecer {
    std::string objeto{};
    float desde{}, hasta{};
    double pausaIda{}, pausaVuelta{}, ms{};
};

// Steps run once the blocks declared before it are built.
struct AlEntrar {
    Pasos pasos{};
};

// A one-time entry animation: built with `cuando` holding and its flag 0, the scene sets the flag to 1 and plays the
// steps. Later entries draw the end state, which the pictures' poses and the hotspots' conditions give.
struct UnaVez {
    Cond cuando{};
    std::string bandera{};
    Pasos pasos{};
};

// A cut-away: the scene entered with the solve flag 1 and its animation flag 0 hides its back button and the heads-up
// display, makes the listed exits dead, plays the animation, sets the animation flag to 1 and, `espera` ms after the
// entry, takes the exit steps to `destino`. Declare it after the objects it names.
struct Corte {
    std::string resuelto{};
    std::string animada{};
    Pasos animacion{};
    double espera{};
    std::string destino{};
    std::vector<std::string> zonas{};
};

// A beam dial: a dial turned 10 degrees a tap and the beam it reflects. The reflected beam is placed by its pivot,
// the middle of its left end, and turned clockwise by the beam angle, always `inicio` plus the dial angle. On entry
// the dial stands at `fijado` when the beam flag is 1, else at 0. A tap: the refusal band while the flag condition
// fails, the click sound, both turned, then, when the flag condition holds (or there is none), the beam flag set to
// whether the dial stands at `fijado`; the console shows the dial angle and the flag. The beams are shown while
// `luz` holds. It does not claim the touch. Names: the dial's, "<dial>.entrante", "<dial>.reflejado".
struct Dial {
    Imagen dial{};
    Imagen entrante{};
    Imagen reflejado{};
    int inicio{};
    int fijado{};
    std::string bandera{};
    Cond luz{};
    std::optional<Cond> condicion{};
    std::string rechazo{};
    std::string sonido = "Audio/ColocarMetal.wav";
};

// A scene's own code, run at this point of the build (its puzzle pieces, frame listeners).
struct Codigo {
    std::function<void(Escena&)> f;
};

// Its copy, move and destruction are compiled once, in the kit, not in every screen that lists blocks.
struct Bloque : std::variant<Imagen, Rectangulo, Zona, Banda, Atras, Recoger, Objetivo, Nota, Globo, Motas, Hojas,
                             Polvo, Agua, Bocanada, Efecto, Ambiente, Mecer, AlEntrar, UnaVez, Corte, Dial, Codigo> {
    using variant::variant;
    Bloque(const Bloque&);
    Bloque(Bloque&&) noexcept;
    Bloque& operator=(const Bloque&);
    Bloque& operator=(Bloque&&) noexcept;
    ~Bloque();
};

}  // namespace selva::kit

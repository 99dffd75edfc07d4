#pragma once
// The heads-up display over every game scene: the notebook, menu and inventory buttons, the notebook sprite,
// and the inventory bar `ginventario` that slides up from below.

#include "engine/Display.h"
#include "engine/Touch.h"

namespace selva {

// Builds the display and the bar, closed on page 1, and hides both. Once per start.
void construirhud();

// Show or hide the display and the bar in whatever state they are (open or closed, page, selection).
void mostrarhud();
void ocultarhud();
bool hudVisible();

// Opens the bar on a page (1 to 4), drawing it and setting the arrows; no sound.
void abrirmanual(int pagina = 1);
// Clears the selection and slides the bar out; the next opening starts on page 1; no sound.
void cerrarinventario();
// The notebook's drawing animation and its sound, for a clue just noted.
void dibujarn();
// What the menu button does (the display's, and the story pages' own): closes an open note, clears the particle
// effects, hides the display, asks for the main menu with "downFlip" and plays the button sound.
void irAlMenu();

// The bar's page: 1 to 4, always the page shown while the bar is open.
int pos();
// The bar stands open: not closed and not sliding.
bool barraAbierta();

// The arrows' touch handlers.
bool correrd(eng::TouchEvent& e);
bool correri(eng::TouchEvent& e);

// The objects of the display, for the inventory (which fills the bar) and for tests.
struct Hud {
    eng::GroupPtr grupo;        // the display's buttons and the notebook sprite
    eng::ImagePtr botonNotas;   // "Graficos/BotonNotas.png", top-left at (10, 260) lowered, y 170 raised
    eng::ImagePtr bmenu;        // "Graficos/Bmenu.png"
    eng::ImagePtr invCerrado;   // "Graficos/InvCerrado.png"
    eng::ImagePtr invAbierto;   // "Graficos/InvAbierto.png"
    eng::SpritePtr libreta;     // the notebook sprite
    eng::GroupPtr ginventario;  // the bar, its origin the bar picture's centre
    eng::ImagePtr barra;        // "Graficos/FInventario.png"
    eng::ImagePtr bizquierda, bderecha;
    eng::RectPtr selector;
    eng::RectPtr fondonombre;
    eng::TextPtr nombre;
};
Hud& hud();

// Where the bar's origin stands; the bar picture's top edge is 43 above it.
inline constexpr float kBarraX = 250;
inline constexpr float kBarraYAbierta = 243 + 43;
inline constexpr float kBarraYCerrada = 342 + 43;
inline constexpr float kNotasYAlta = 170;
inline constexpr float kNotasYBaja = 260;

}  // namespace selva

#pragma once
// The inventory: the items the player holds, their pictures and names, and the selection in the bar.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Display.h"

namespace selva {

class EstadoJuego;

inline constexpr int kMaxItem = 76;      // item numbers 1 to 76; 0 is no item
inline constexpr int kMaxInventario = 20;

// The held item numbers, in the order taken, without gaps.
const std::vector<int>& Inventario();
// The selected item, 0 when none.
int ItemSeleccionado();

// Appends the item, opens the bar on the page that shows it, rewrites slot1 to slot20.
void agregarItem(int n);
// What agregarItem(n) writes into the slots, written into another record instead (a save holding a step still due):
// n in the first empty slot.
void agregarItemAlRegistro(EstadoJuego& r, int n);
// Closes the bar and removes the entry last tapped in the bar; later entries move up.
void removerItem();
// Empties the list and clears the selection (the slots are the caller's).
void reiniciar();

// The picture file of item n ("Graficos/vacio.png" for a number without one).
std::string_view ObtenerImagen(int n);
// The picture object of item n (the fallback's for a number without one).
const eng::ImagePtr& imagenDeItem(int n);
// The text key of item n's name ("item29" for 30 to 34, "item45" for 46, "item57" for 58; "" for none).
std::string nombreDeItem(int n);

// Makes the 77 item pictures, hidden (once per start, before cargari).
void prepararInventario();
// Lays page p (1 to 4) of the list into the bar, clearing the selection.
void Generar(int pagina = 1);
void deseleccionar();
// Rebuilds the list from slot1 to slot20 at start.
void cargari();

}  // namespace selva

#pragma once
// The inventory: the items the player holds, their pictures and names, and the selection in the bar.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Display.h"

namespace selva {

class EstadoJuego;

inline constexpr int kMaxItem = 76;  // item numbers 1 to 76; 0 is no item
inline constexpr int kMaxInventario = 20;

// The picture of every item number; 0 is the fallback for a number without one.
inline constexpr std::array<std::string_view, kMaxItem + 1> kImagenes = {
    "Graficos/vacio.png",        // 0 fallback, no name
    "Graficos/cuchillo.png",     // 1 knife
    "Graficos/soga.png",         // 2 rope
    "Graficos/orbea.png",        // 3 blue orb
    "Graficos/pico.png",         // 4 pickaxe
    "Graficos/lanza.png",        // 5 spear
    "Graficos/llavep.png",       // 6 silver key
    "Graficos/barra.png",        // 7 metal bar
    "Graficos/manivela.png",     // 8 crank
    "Graficos/hacha.png",        // 9 axe
    "Graficos/cartucho.png",     // 10 empty cartridge
    "Graficos/encendedor.png",   // 11 lighter
    "Graficos/mtile.png",        // 12 tile
    "Graficos/herramienta.png",  // 13 tool
    "Graficos/cabeza.png",       // 14 stone head
    "Graficos/martillo.png",     // 15 mallet
    "Graficos/raices.png",       // 16 red roots
    "Graficos/frascov.png",      // 17 empty jar
    "Graficos/escalera.png",     // 18 ladder
    "Graficos/stone.png",        // 19 heavy flat rock
    "Graficos/acido.png",        // 20 green substance
    "Graficos/frascol.png",      // 21 fireflies in a jar
    "Graficos/cobre.png",        // 22 copper
    "Graficos/mecha.png",        // 23 fuse
    "Graficos/taladro.png",      // 24 corkscrew
    "Graficos/polvorai.png",     // 25 gunpowder
    "Graficos/ancla.png",        // 26 anchor
    "Graficos/emblema.png",      // 27 stone emblem
    "Graficos/medallonr.png",    // 28 stone medallion
    "Graficos/llavea.png",       // 29 blue key (one of six)
    "Graficos/llavea.png",       // 30 blue key (one of six)
    "Graficos/llavea.png",       // 31 blue key (one of six)
    "Graficos/llavea.png",       // 32 blue key (one of six)
    "Graficos/llavea.png",       // 33 blue key (one of six)
    "Graficos/llavea.png",       // 34 blue key (one of six)
    "Graficos/lentesa.png",      // 35 blue lenses
    "Graficos/orben.png",        // 36 orange orb
    "Graficos/orbev.png",        // 37 green orb
    "Graficos/vara.png",         // 38 long rod
    "Graficos/pinzas.png",       // 39 blacksmith's tongs
    "Graficos/mapa.png",         // 40 burnt map
    "Graficos/luna.png",         // 41 silver moon
    "Graficos/llaver.png",       // 42 red key
    "Graficos/lentesr.png",      // 43 red lenses
    "Graficos/arrow.png",        // 44 arrow
    "Graficos/gema.png",         // 45 red gem (one of two)
    "Graficos/gema.png",         // 46 red gem (one of two)
    "Graficos/madero.png",       // 47 wooden column
    "Graficos/casco.png",        // 48 diving helmet
    "Graficos/sol.png",          // 49 golden sun
    "Graficos/hook.png",         // 50 zip line
    "Graficos/reloj.png",        // 51 hourglass
    "Graficos/flauta.png",       // 52 flute
    "Graficos/flores.png",       // 53 yellow flowers
    "Graficos/llaved.png",       // 54 small key
    "Graficos/gears.png",        // 55 gears
    "Graficos/telescopio.png",   // 56 telescope
    "Graficos/arom.png",         // 57 gold ring
    "Graficos/aroe.png",         // 58 gold ring (second)
    "Graficos/glider.png",       // 59 glider
    "Graficos/moras.png",        // 60 blue berries
    "Graficos/medallonc.png",    // 61 copper medallion
    "Graficos/medallonm.png",    // 62 wooden medallion
    "Graficos/everde.png",       // 63 green statuette
    "Graficos/erojo.png",        // 64 red statuette
    "Graficos/esilver.png",      // 65 silver statuette
    "Graficos/eazul.png",        // 66 blue statuette
    "Graficos/canteen.png",      // 67 canteen of water
    "Graficos/cizalla.png",      // 68 shears
    "Graficos/medallon.png",     // 69 gold medallion
    "Graficos/rojo.png",         // 70 red paint
    "Graficos/azul.png",         // 71 blue paint
    "Graficos/amarillo.png",     // 72 yellow paint
    "Graficos/llavem.png",       // 73 wooden key
    "Graficos/kit.png",          // 74 archaeology kit
    "Graficos/mallet.png",       // 75 wooden mallet
    "Graficos/desarmador.png",   // 76 screwdriver
};

// An item's number by its picture in the table above: the `vez`-th item drawn with it (the six blue keys share one
// picture, the two red gems another). A picture that no item has does not compile.
consteval int itemDe(std::string_view archivo, int vez = 1) {
    for (int n = 1; n <= kMaxItem; ++n)
        if (kImagenes[static_cast<std::size_t>(n)] == archivo && --vez == 0) return n;
    throw "no item has this picture";
}

// The items by name, as the scenes use them.
namespace item {
inline constexpr int cuchillo = itemDe("Graficos/cuchillo.png");
inline constexpr int cuerda = itemDe("Graficos/soga.png");
inline constexpr int orbeAzul = itemDe("Graficos/orbea.png");
inline constexpr int pico = itemDe("Graficos/pico.png");
inline constexpr int lanza = itemDe("Graficos/lanza.png");
inline constexpr int llavePlata = itemDe("Graficos/llavep.png");
inline constexpr int barra = itemDe("Graficos/barra.png");
inline constexpr int manivela = itemDe("Graficos/manivela.png");
inline constexpr int hacha = itemDe("Graficos/hacha.png");
inline constexpr int cartucho = itemDe("Graficos/cartucho.png");
inline constexpr int encendedor = itemDe("Graficos/encendedor.png");
inline constexpr int baldosa = itemDe("Graficos/mtile.png");
inline constexpr int herramienta = itemDe("Graficos/herramienta.png");
inline constexpr int cabeza = itemDe("Graficos/cabeza.png");
inline constexpr int maza = itemDe("Graficos/martillo.png");
inline constexpr int raices = itemDe("Graficos/raices.png");
inline constexpr int frasco = itemDe("Graficos/frascov.png");
inline constexpr int escalera = itemDe("Graficos/escalera.png");
inline constexpr int rocaPlana = itemDe("Graficos/stone.png");
inline constexpr int sustanciaVerde = itemDe("Graficos/acido.png");
inline constexpr int luciernagas = itemDe("Graficos/frascol.png");
inline constexpr int cobre = itemDe("Graficos/cobre.png");
inline constexpr int mecha = itemDe("Graficos/mecha.png");
inline constexpr int sacacorchos = itemDe("Graficos/taladro.png");
inline constexpr int polvora = itemDe("Graficos/polvorai.png");
inline constexpr int ancla = itemDe("Graficos/ancla.png");
inline constexpr int emblema = itemDe("Graficos/emblema.png");
inline constexpr int medallonPetreo = itemDe("Graficos/medallonr.png");
inline constexpr int llaveAzul1 = itemDe("Graficos/llavea.png", 1);
inline constexpr int llaveAzul2 = itemDe("Graficos/llavea.png", 2);
inline constexpr int llaveAzul3 = itemDe("Graficos/llavea.png", 3);
inline constexpr int llaveAzul4 = itemDe("Graficos/llavea.png", 4);
inline constexpr int llaveAzul5 = itemDe("Graficos/llavea.png", 5);
inline constexpr int llaveAzul6 = itemDe("Graficos/llavea.png", 6);
inline constexpr int lentesAzules = itemDe("Graficos/lentesa.png");
inline constexpr int orbeNaranja = itemDe("Graficos/orben.png");
inline constexpr int orbeVerde = itemDe("Graficos/orbev.png");
inline constexpr int vara = itemDe("Graficos/vara.png");
inline constexpr int tenazas = itemDe("Graficos/pinzas.png");
inline constexpr int mapa = itemDe("Graficos/mapa.png");
inline constexpr int luna = itemDe("Graficos/luna.png");
inline constexpr int llaveRoja = itemDe("Graficos/llaver.png");
inline constexpr int lentesRojas = itemDe("Graficos/lentesr.png");
inline constexpr int flecha = itemDe("Graficos/arrow.png");
inline constexpr int gema1 = itemDe("Graficos/gema.png", 1);
inline constexpr int gema2 = itemDe("Graficos/gema.png", 2);
inline constexpr int madero = itemDe("Graficos/madero.png");
inline constexpr int casco = itemDe("Graficos/casco.png");
inline constexpr int sol = itemDe("Graficos/sol.png");
inline constexpr int tirolesa = itemDe("Graficos/hook.png");
inline constexpr int reloj = itemDe("Graficos/reloj.png");
inline constexpr int flauta = itemDe("Graficos/flauta.png");
inline constexpr int flores = itemDe("Graficos/flores.png");
inline constexpr int llavePequena = itemDe("Graficos/llaved.png");
inline constexpr int engranajes = itemDe("Graficos/gears.png");
inline constexpr int telescopio = itemDe("Graficos/telescopio.png");
inline constexpr int aro1 = itemDe("Graficos/arom.png");
inline constexpr int aro2 = itemDe("Graficos/aroe.png");
inline constexpr int planeador = itemDe("Graficos/glider.png");
inline constexpr int bayas = itemDe("Graficos/moras.png");
inline constexpr int medallonCobre = itemDe("Graficos/medallonc.png");
inline constexpr int medallonMadera = itemDe("Graficos/medallonm.png");
inline constexpr int estatuillaVerde = itemDe("Graficos/everde.png");
inline constexpr int estatuillaRoja = itemDe("Graficos/erojo.png");
inline constexpr int estatuillaPlata = itemDe("Graficos/esilver.png");
inline constexpr int estatuillaAzul = itemDe("Graficos/eazul.png");
inline constexpr int cantimplora = itemDe("Graficos/canteen.png");
inline constexpr int cizalla = itemDe("Graficos/cizalla.png");
inline constexpr int medallonOro = itemDe("Graficos/medallon.png");
inline constexpr int pinturaRoja = itemDe("Graficos/rojo.png");
inline constexpr int pinturaAzul = itemDe("Graficos/azul.png");
inline constexpr int pinturaAmarilla = itemDe("Graficos/amarillo.png");
inline constexpr int llaveMadera = itemDe("Graficos/llavem.png");
inline constexpr int kitArqueologico = itemDe("Graficos/kit.png");
inline constexpr int mazo = itemDe("Graficos/mallet.png");
inline constexpr int destornillador = itemDe("Graficos/desarmador.png");
}  // namespace item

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

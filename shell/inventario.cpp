#include "shell/inventario.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Context.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "shell/traducciones.h"

namespace selva {

namespace {

// The picture of every item number; 0 is the fallback for a number without one.
constexpr std::array<std::string_view, kMaxItem + 1> kImagenes = {
    "Graficos/vacio.png",          // 0 fallback, no name
    "Graficos/cuchillo.png",       // 1 knife
    "Graficos/soga.png",           // 2 rope
    "Graficos/orbea.png",          // 3 blue orb
    "Graficos/pico.png",           // 4 pickaxe
    "Graficos/lanza.png",          // 5 spear
    "Graficos/llavep.png",         // 6 silver key
    "Graficos/barra.png",          // 7 metal bar
    "Graficos/manivela.png",       // 8 crank
    "Graficos/hacha.png",          // 9 axe
    "Graficos/cartucho.png",       // 10 empty cartridge
    "Graficos/encendedor.png",     // 11 lighter
    "Graficos/mtile.png",          // 12 tile
    "Graficos/herramienta.png",    // 13 tool
    "Graficos/cabeza.png",         // 14 stone head
    "Graficos/martillo.png",       // 15 mallet
    "Graficos/raices.png",         // 16 red roots
    "Graficos/frascov.png",        // 17 empty jar
    "Graficos/escalera.png",       // 18 ladder
    "Graficos/stone.png",          // 19 heavy flat rock
    "Graficos/acido.png",          // 20 green substance
    "Graficos/frascol.png",        // 21 fireflies in a jar
    "Graficos/cobre.png",          // 22 copper
    "Graficos/mecha.png",          // 23 fuse
    "Graficos/taladro.png",        // 24 corkscrew
    "Graficos/polvorai.png",       // 25 gunpowder
    "Graficos/ancla.png",          // 26 anchor
    "Graficos/emblema.png",        // 27 stone emblem
    "Graficos/medallonr.png",      // 28 stone medallion
    "Graficos/llavea.png",         // 29 blue key (one of six)
    "Graficos/llavea.png",         // 30 blue key (one of six)
    "Graficos/llavea.png",         // 31 blue key (one of six)
    "Graficos/llavea.png",         // 32 blue key (one of six)
    "Graficos/llavea.png",         // 33 blue key (one of six)
    "Graficos/llavea.png",         // 34 blue key (one of six)
    "Graficos/lentesa.png",        // 35 blue lenses
    "Graficos/orben.png",          // 36 orange orb
    "Graficos/orbev.png",          // 37 green orb
    "Graficos/vara.png",           // 38 long rod
    "Graficos/pinzas.png",         // 39 blacksmith's tongs
    "Graficos/mapa.png",           // 40 burnt map
    "Graficos/luna.png",           // 41 silver moon
    "Graficos/llaver.png",         // 42 red key
    "Graficos/lentesr.png",        // 43 red lenses
    "Graficos/arrow.png",          // 44 arrow
    "Graficos/gema.png",           // 45 red gem (one of two)
    "Graficos/gema.png",           // 46 red gem (one of two)
    "Graficos/madero.png",         // 47 wooden column
    "Graficos/casco.png",          // 48 diving helmet
    "Graficos/sol.png",            // 49 golden sun
    "Graficos/hook.png",           // 50 zip line
    "Graficos/reloj.png",          // 51 hourglass
    "Graficos/flauta.png",         // 52 flute
    "Graficos/flores.png",         // 53 yellow flowers
    "Graficos/llaved.png",         // 54 small key
    "Graficos/gears.png",          // 55 gears
    "Graficos/telescopio.png",     // 56 telescope
    "Graficos/arom.png",           // 57 gold ring
    "Graficos/aroe.png",           // 58 gold ring (second)
    "Graficos/glider.png",         // 59 glider
    "Graficos/moras.png",          // 60 blue berries
    "Graficos/medallonc.png",      // 61 copper medallion
    "Graficos/medallonm.png",      // 62 wooden medallion
    "Graficos/everde.png",         // 63 green statuette
    "Graficos/erojo.png",          // 64 red statuette
    "Graficos/esilver.png",        // 65 silver statuette
    "Graficos/eazul.png",          // 66 blue statuette
    "Graficos/canteen.png",        // 67 canteen of water
    "Graficos/cizalla.png",        // 68 shears
    "Graficos/medallon.png",       // 69 gold medallion
    "Graficos/rojo.png",           // 70 red paint
    "Graficos/azul.png",           // 71 blue paint
    "Graficos/amarillo.png",       // 72 yellow paint
    "Graficos/llavem.png",         // 73 wooden key
    "Graficos/kit.png",            // 74 archaeology kit
    "Graficos/mallet.png",         // 75 wooden mallet
    "Graficos/desarmador.png",     // 76 screwdriver
};

// Cells of a page, in the bar's coordinates (its origin is the bar picture's centre).
constexpr float kCeldaX0 = -101, kCeldaPaso = 50, kCeldaY = -7;

struct Bolsa {
    std::vector<int> lista;
    int seleccionado = 0;
    int slot = 0;  // list position tapped last; 0 for none
    std::array<eng::ImagePtr, kMaxItem + 1> imagenes{};
    std::array<int, kMaxItem + 1> slotDe{};  // position each picture was last drawn for
};

Bolsa& inv() {
    static Bolsa s;
    return s;
}

const eng::ImagePtr& imagen(int n) {
    Bolsa& s = inv();
    return (n >= 1 && n <= kMaxItem) ? s.imagenes[static_cast<std::size_t>(n)] : s.imagenes[0];
}

void ocultar(int n) {
    if (const eng::ImagePtr& i = imagen(n)) i->visible = false;
}

void imprimirSeleccion(int n) { eng::log("El item seleccionado es el numero " + std::to_string(n)); }

void ocultarNombre() {
    Hud& h = hud();
    if (h.fondonombre) h.fondonombre->visible = false;
    if (h.nombre) h.nombre->visible = false;
}

void escribirEspejo() {
    const std::vector<int>& l = inv().lista;
    for (int k = 1; k <= kMaxInventario; ++k)
        estado().fijar("slot" + std::to_string(k), k <= static_cast<int>(l.size()) ? l[k - 1] : 0);
}

int paginaDe(std::size_t posicion) {
    if (posicion <= 5) return 1;
    if (posicion <= 10) return 2;
    if (posicion <= 15) return 3;
    return 4;
}

bool seleccionar(int n, eng::TouchEvent& e) {
    // Only while the bar stands open: a tap during its slide would change what the next use removes.
    if (e.phase != eng::Phase::ended || !barraAbierta()) return false;
    Bolsa& s = inv();
    Hud& h = hud();
    const eng::ImagePtr& img = imagen(n);
    h.fondonombre->visible = true;
    h.nombre->visible = true;
    h.selector->visible = true;
    h.selector->setPosition(img->x, img->y);
    s.seleccionado = n;
    s.slot = s.slotDe[static_cast<std::size_t>(n)];
    h.nombre->setText(traducciones::texto(nombreDeItem(n)));
    eng::log("El item seleccionado es el numero " + std::to_string(n) + " en el slot " + std::to_string(s.slot));
    return false;  // the bar picture beneath claims it
}

}  // namespace

const std::vector<int>& Inventario() { return inv().lista; }
const eng::ImagePtr& imagenDeItem(int n) { return imagen(n); }
int ItemSeleccionado() { return inv().seleccionado; }

std::string_view ObtenerImagen(int n) { return (n >= 1 && n <= kMaxItem) ? kImagenes[n] : kImagenes[0]; }

std::string nombreDeItem(int n) {
    if (n < 1 || n > kMaxItem) return {};
    if (n >= 30 && n <= 34) n = 29;  // the six blue keys share one name
    if (n == 46) n = 45;             // the two red gems
    if (n == 58) n = 57;             // the two gold rings
    return "item" + std::to_string(n);
}

void prepararInventario() {
    Bolsa& s = inv();
    s = Bolsa{};
    for (int n = 0; n <= kMaxItem; ++n) {
        s.imagenes[n] = eng::game().image(std::string(kImagenes[n]), 50, 50);
        s.imagenes[n]->visible = false;
        s.imagenes[n]->name = "item" + std::to_string(n);
    }
}

void deseleccionar() {
    Hud& h = hud();
    ocultarNombre();
    if (h.selector) h.selector->visible = false;
    inv().seleccionado = 0;
    imprimirSeleccion(0);
}

void Generar(int pagina) {
    pagina = std::clamp(pagina, 1, 4);
    deseleccionar();
    if (!hud().ginventario) return;
    Bolsa& s = inv();
    const int primera = 5 * pagina - 4, ultima = 5 * pagina;
    auto en = [&s](int k) { return k <= static_cast<int>(s.lista.size()) ? s.lista[k - 1] : 0; };
    for (int k = 1; k <= kMaxInventario; ++k)
        if (k < primera || k > ultima) ocultar(en(k));
    Hud& h = hud();
    int celda = 0;
    for (int k = primera; k <= ultima; ++k) {
        int n = en(k);
        if (n <= 0) continue;
        const eng::ImagePtr& img = imagen(n);
        img->setPosition(kCeldaX0 + kCeldaPaso * static_cast<float>(celda++), kCeldaY);
        img->visible = true;
        h.ginventario->insert(img);
        s.slotDe[(n >= 1 && n <= kMaxItem) ? n : 0] = k;
        img->onTouch([n](eng::TouchEvent& e) { return seleccionar(n, e); });
    }
}

void agregarItem(int n) {
    Bolsa& s = inv();
    ocultarNombre();
    s.seleccionado = 0;
    imprimirSeleccion(0);
    if (s.lista.size() >= static_cast<std::size_t>(kMaxInventario)) {
        // The bar, its pages and the saved slots hold twenty: a further item would vanish at the next start.
        eng::log("El inventario esta lleno: el item " + std::to_string(n) + " no cabe");
        abrirmanual(4);
        return;
    }
    s.lista.push_back(n);
    abrirmanual(paginaDe(s.lista.size()));
    escribirEspejo();
}

void agregarItemAlRegistro(EstadoJuego& r, int n) {
    for (int k = 1; k <= kMaxInventario; ++k) {
        const std::string slot = "slot" + std::to_string(k);
        if (r.es(slot, 0)) return r.fijar(slot, n);
    }
}

void removerItem() {
    Bolsa& s = inv();
    cerrarinventario();
    if (s.slot >= 1 && s.slot <= static_cast<int>(s.lista.size())) {
        ocultar(s.lista[static_cast<std::size_t>(s.slot - 1)]);
        s.lista.erase(s.lista.begin() + (s.slot - 1));
        // That entry is gone; the one that moved into its place was never chosen.
        s.slot = 0;
    }
    escribirEspejo();
}

void reiniciar() {
    Bolsa& s = inv();
    for (int n : s.lista) ocultar(n);
    s.lista.clear();
    s.slot = 0;
    deseleccionar();
}

void cargari() {
    Bolsa& s = inv();
    s.lista.clear();
    bool reparado = false;
    for (int k = 1; k <= kMaxInventario; ++k) {
        const std::string nombre = "slot" + std::to_string(k);
        double v = estado().numero(nombre);
        if (v == 0) continue;
        const bool item = v >= 1 && v <= kMaxItem && v == std::floor(v);
        if (!item || std::find(s.lista.begin(), s.lista.end(), static_cast<int>(v)) != s.lista.end()) {
            eng::log("datos.txt: " + nombre + " " + estado().texto(nombre) +
                     (item ? " repite un item; se omite" : " no es un item; se omite"));
            reparado = true;
            continue;
        }
        if (static_cast<int>(s.lista.size()) != k - 1) reparado = true;  // a gap before it
        s.lista.push_back(static_cast<int>(v));
    }
    // Keep the saved slots the mirror of the list they gave.
    if (reparado) escribirEspejo();
}

}  // namespace selva

// The script commands that drive and check the game itself.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Files.h"
#include "engine/Platform.h"
#include "shell/EstadoJuego.h"
#include "shell/arranque.h"
#include "shell/guardado.h"
#include "shell/hud.h"
#include "shell/inventario.h"
#include "shell/traducciones.h"

namespace selva {

namespace {

// "-" stands for the empty text.
std::string textoDeScript(const std::string& v) { return v == "-" ? std::string() : v; }

std::string mostrar(const std::string& v) { return v.empty() ? "-" : v; }

std::string lista(const std::vector<int>& l) {
    if (l.empty()) return "(empty)";
    std::string s;
    for (int n : l) {
        if (!s.empty()) s += ' ';
        s += std::to_string(n);
    }
    return s;
}

// Midpoint of the bounds in content coordinates, so a tap still lands on the object when its
// reference point is a corner or it sits inside a moved group.
eng::Point centro(const eng::DisplayObject& o) {
    eng::Bounds b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

void tocarEn(eng::ScriptCall& c, const eng::DisplayObject& o) {
    eng::Point p = centro(o);
    c.tap(p.x, p.y);
}

// Both tests are needed: a touch swaps the button pictures at once, while the bar's y arrives only
// when the slide ends. During a slide neither this nor barraAbierta() holds, which is what
// esperarBarra waits on.
bool barraCerrada() {
    const Hud& h = hud();
    return h.invCerrado->alpha == 1 && h.ginventario->y == kBarraYCerrada;
}

// Runs frames until the bar stands still, open or closed (a slide lasts 200 ms).
void esperarBarra(eng::ScriptCall& c) {
    // The cap of 60 frames is two seconds at 30 frames a second, ten times the slide, so a bar
    // that never settles cannot hang the script.
    for (int i = 0; i < 60 && !barraAbierta() && !barraCerrada(); ++i) c.frame();
}

// Selects an item the way a player would: opens the bar if it is closed, turns to the item's page
// with the arrows and taps its picture. Each stage is checked, so a failure names the step that
// went wrong.
void select(eng::ScriptCall& c) {
    if (c.args.size() != 1) return c.invalid("select N");
    const int n = static_cast<int>(c.number(0));
    if (c.failed()) return;
    const std::vector<int>& inv = Inventario();
    auto it = std::find(inv.begin(), inv.end(), n);
    if (it == inv.end()) return c.fail("the inventory holds " + lista(inv));
    if (!hudVisible()) return c.fail("the heads-up display is hidden");
    // Five items to a page, pages counted from 1: the item at index 7 is on page 7 / 5 + 1 = 2.
    const int pagina = static_cast<int>(it - inv.begin()) / 5 + 1;
    esperarBarra(c);
    if (barraCerrada()) {
        tocarEn(c, *hud().invCerrado);
        esperarBarra(c);
    }
    // There are four pages, so three taps reach any of them from any other; the limit ends the
    // loop when taps do not turn the page.
    for (int i = 0; i < 4 && pos() < pagina; ++i) tocarEn(c, *hud().bderecha);
    for (int i = 0; i < 4 && pos() > pagina; ++i) tocarEn(c, *hud().bizquierda);
    if (pos() != pagina) return c.fail("the bar shows page " + std::to_string(pos()));
    tocarEn(c, *imagenDeItem(n));
    if (ItemSeleccionado() != n) return c.fail("selected " + std::to_string(ItemSeleccionado()));
}

void set(eng::ScriptCall& c) {
    if (c.args.empty() || c.args.size() > 2) return c.invalid("set NAME VALUE");
    // A missing value and "-" both store the empty text.
    const std::string v = c.args.size() == 2 ? textoDeScript(c.args[1]) : std::string();
    double x = aNumero(v);
    if (std::isnan(x)) estado().fijar(c.args[0], v);
    else estado().fijar(c.args[0], x);
}

void expect(eng::ScriptCall& c) {
    if (c.args.size() != 2) return c.invalid("expect NAME VALUE");
    const std::string& nombre = c.args[0];
    const std::string esperado = textoDeScript(c.args[1]);
    const std::string hay = estado().tiene(nombre) ? mostrar(estado().texto(nombre)) : "(unset)";
    double x = aNumero(esperado);
    // An expected number is compared by value, not by spelling. Any other text must match exactly,
    // and the field must be set.
    const bool bien =
        std::isnan(x) ? estado().tiene(nombre) && estado().texto(nombre) == esperado : estado().numero(nombre) == x;
    if (!bien) c.fail(nombre + " is " + hay);
}

// Order and repeats count, and no arguments at all means an empty inventory is expected.
void expectInventory(eng::ScriptCall& c) {
    std::vector<int> esperado;
    for (std::size_t i = 0; i < c.args.size(); ++i) esperado.push_back(static_cast<int>(c.number(i)));
    if (c.failed()) return;
    if (Inventario() != esperado) c.fail(lista(Inventario()));
}

void expectSelected(eng::ScriptCall& c) {
    if (c.args.size() != 1) return c.invalid("expect-selected N");
    const int n = static_cast<int>(c.number(0));
    if (!c.failed() && ItemSeleccionado() != n) c.fail(std::to_string(ItemSeleccionado()));
}

std::optional<std::string> archivoGuardado() {
    return eng::readTextFile(eng::joinPath(eng::documentsDir(), "datos.txt"));
}

void expectSave(eng::ScriptCall& c) {
    if (c.args.size() != 2) return c.invalid("expect-save N VALUE");
    const double k = c.number(0);
    if (c.failed()) return;
    // Checked before the cast to an index: 0 would wrap around and 1.5 would be cut to 1. A NaN
    // fails the second test, as it equals nothing.
    if (k < 1 || k != std::floor(k)) return c.invalid("expect-save N VALUE: N counts pieces from 1");
    std::optional<std::string> s = archivoGuardado();
    if (!s) return c.fail("no datos.txt");
    // The separator is not empty, so explode gives a list. Since textoGuardado ends each value
    // with a separator, "a, b, " splits into three pieces, the last one empty.
    std::vector<std::string> piezas = *explode(kSeparador, *s);
    const auto i = static_cast<std::size_t>(k) - 1;
    if (i >= piezas.size()) return c.fail("the file has " + std::to_string(piezas.size()) + " pieces");
    if (piezas[i] != textoDeScript(c.args[1])) c.fail(mostrar(piezas[i]));
}

void expectNoSave(eng::ScriptCall& c) {
    if (!c.args.empty()) return c.invalid("expect-no-save");
    // An empty file is still a save here and fails with 0 bytes written.
    if (std::optional<std::string> s = archivoGuardado()) c.fail(std::to_string(s->size()) + " bytes written");
}

}  // namespace

void registrarComandos(eng::ScriptRunner& r) {
    r.addCommand("select", select);
    r.addCommand("set", set);
    r.addCommand("expect", expect, true);
    r.addCommand("expect-inventory", expectInventory, true);
    r.addCommand("expect-selected", expectSelected, true);
    r.addCommand("expect-save", expectSave, true);
    r.addCommand("expect-no-save", expectNoSave, true);
    r.setTextResolver([](const std::string& clave) -> std::optional<std::string> {
        // The language is read at each lookup, so a script that changes idioma gets the new
        // language's texts from then on.
        const std::string idioma = estado().texto("idioma");
        if (!traducciones::tiene(idioma, clave)) return std::nullopt;
        return traducciones::texto(idioma, clave);
    });
}

}  // namespace selva

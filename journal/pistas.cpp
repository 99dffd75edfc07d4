#include "journal/pistas.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Touch.h"
#include "journal/diario.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/sonidos.h"
#include "shell/traducciones.h"

namespace selva::diario {
namespace {

constexpr int kTarjetas = 10;
constexpr float kCerrada = 240;   // the card picture's x when closed
constexpr float kAbierta = -140;  // and open: all but a strip at the left edge lies off screen
constexpr float kDesplazamiento = kCerrada - kAbierta;
constexpr double kDeslizamientoMs = 500;
constexpr float kUmbralArrastre = 5;  // further than this on either axis and the touch is a drag

float centroTarjeta(int k) { return 50.0f + 120.0f * static_cast<float>(k - 1); }

eng::TextOptions textoTarjeta(std::string texto, float ancho, float tamano) {
    eng::TextOptions o;
    o.text = std::move(texto);
    o.font = std::string(fgill);
    o.size = tamano;
    o.width = ancho;
    o.align = eng::Align::center;
    o.color = {0, 0, 0, 255};
    return o;
}

// A tap slides the card aside (or back) over 500 ms; the picture turns over as the slide ends.
// While it slides, taps do nothing. A drag hands the touch to the list, which scrolls with it.
void darVida(eng::Screen& s, eng::ScrollView& vista, const eng::ImagePtr& carta, const eng::TextPtr& titulo,
             const eng::TextPtr& pista, bool anunciaVista) {
    std::weak_ptr<eng::DisplayObject> wv = vista.shared_from_this();
    std::weak_ptr<eng::Image> wc = carta;
    std::weak_ptr<eng::Text> wt = titulo, wp = pista;
    carta->onTouch([&s, wv, wc, wt, wp, anunciaVista](eng::TouchEvent& e) {
        auto v = std::static_pointer_cast<eng::ScrollView>(wv.lock());
        auto c = wc.lock();
        auto t = wt.lock();
        auto p = wp.lock();
        if (!v || !c || !t || !p) return true;
        if (anunciaVista) eng::log(v->id());
        if (e.phase == eng::Phase::moved) {
            if (std::abs(e.x - e.xStart) > kUmbralArrastre || std::abs(e.y - e.yStart) > kUmbralArrastre) {
                v->takeFocus(e);
            }
        } else if (e.phase == eng::Phase::ended && (c->x == kCerrada || c->x == kAbierta)) {
            const bool abrir = c->x == kCerrada;
            const float paso = abrir ? -kDesplazamiento : kDesplazamiento;
            tocarBoton();
            s.to(t, {{eng::Prop::x, t->x + paso}}, durante(kDeslizamientoMs));
            eng::TweenOptions deslizar = durante(kDeslizamientoMs);
            deslizar.onComplete = [wc, abrir] {
                if (auto cc = wc.lock()) cc->xScale = abrir ? -1.0f : 1.0f;
            };
            s.to(c, {{eng::Prop::x, c->x + paso}}, deslizar);
            s.to(p, {{eng::Prop::alpha, abrir ? 1.0f : 0.3f}}, durante(kDeslizamientoMs));
        }
        return true;
    });
}

}  // namespace

ListaPistas listaDeNivel(int nivel) {
    const int base = 10 * (nivel - 1);
    return ListaPistas{
        .pista = [base](int k) { return traducciones::texto("pista" + std::to_string(base + k)); },
        .titulo = [base](int k) { return traducciones::texto("titulo" + std::to_string(base + k)); },
        .tituloX = nivel == 1 ? 280.0f : 270.0f,
        .anchoTitulo = 200,
        .vuelta = "EGPISTAS",
    };
}

void construirListaPistas(eng::Screen& s, const ListaPistas& lista) {
    ocultarhud();

    auto fondoLista = fondo(s, "Graficos/E000PISTAS.jpg");
    fondoLista->xScale = fondoLista->yScale = 1.3f;

    // Scrolls down only, far past the tenth card. Its background is there but clear, so a drag on a
    // gap between cards or on an uncovered hint still scrolls the list.
    eng::ScrollViewOptions o;
    o.width = 480;
    o.height = 320;
    o.scrollWidth = 0;
    o.scrollHeight = 7600;
    o.horizontalScroll = false;
    o.friction = 0.972f;
    o.hideScrollBar = true;
    o.background = {0, 0, 0, 0};
    o.id = "scrollView";
    auto vista = s.scrollView(s.group(), o);
    vista->name = "lista";

    for (int k = 1; k <= kTarjetas; ++k) {
        const float y = centroTarjeta(k);
        auto pista = s.text(vista->content(), textoTarjeta(lista.pista(k), 350, 20), 240, y);
        pista->alpha = 0.3f;
        auto carta = s.image(vista->content(), "Graficos/e00cpista.png", 413, 113, kCerrada, y);
        carta->name = "carta" + std::to_string(k);
        auto titulo = s.text(vista->content(), textoTarjeta(lista.titulo(k), lista.anchoTitulo, 25), lista.tituloX, y);
        darVida(s, *vista, carta, titulo, pista, k == 1);
    }

    // Above the list: cards scrolled past the top pass beneath it, and it claims every touch.
    auto atras = botonAtras(s, s.group(), 430, 0);
    alTerminar(*atras, true, [vuelta = lista.vuelta] { salirA(vuelta); });
}

}  // namespace selva::diario

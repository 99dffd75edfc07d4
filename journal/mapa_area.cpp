#include "journal/mapa_area.h"

#include "journal/celdas.h"
#include "journal/diario.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

namespace selva::diario {
namespace {

constexpr float kAnchoHoja = 840, kAltoHoja = 690;
// The map opens on the sheet's bottom right, where every area's first scene lies. This offset is
// past the furthest one in range (360, 370); the view clamps it into range before the first frame.
constexpr float kAperturaX = 400, kAperturaY = 530;
constexpr float kAparcado = -20;  // the marker's place, off the sheet, until it finds its cell

}  // namespace

void construirMapaArea(eng::Screen& s, int area) {
    ocultarhud();

    eng::ScrollViewOptions o;
    o.width = 480;
    o.height = 320;
    o.scrollWidth = kAnchoHoja;
    o.scrollHeight = kAltoHoja;
    o.friction = 0.972f;
    o.hideScrollBar = true;
    o.background = {0, 0, 0, 0};
    auto vista = s.scrollView(s.group(), o);
    vista->name = "mapa";
    eng::Group& hoja = vista->content();

    s.image(hoja, "Graficos/fmapa.jpg", kAnchoHoja, kAltoHoja, kAnchoHoja / 2, kAltoHoja / 2);

    // In increasing cell number, so that where rows overlap by a few units the higher number lies on top.
    std::vector<std::pair<const Celda*, eng::ImagePtr>> celdas;
    for (const Celda& c : celdasDelArea(area)) {
        const Caja caja = cajaCelda(c.numero);
        auto img = s.image(hoja, imagenCelda(area, c.numero), static_cast<float>(caja.ancho),
                           static_cast<float>(caja.alto), static_cast<float>(caja.x), static_cast<float>(caja.y));
        img->alpha = 0;
        celdas.emplace_back(&c, img);
    }

    auto marca = s.image(hoja, "Graficos/e614luz1.png", 20, 20, kAparcado, kAparcado);
    marca->name = "marca";
    marca->rotation = -20;
    marca->xScale = marca->yScale = 1.5f;
    marca->alpha = 0.9f;

    vista->scrollTo(kAperturaX, kAperturaY);

    // The marker goes to its scene's cell whether or not that cell is revealed.
    const std::string escena = estado().texto("escena");
    for (const auto& [celda, img] : celdas) {
        if (celda->escena == escena) marca->setPosition(img->x, img->y);
    }
    for (const auto& [celda, img] : celdas) {
        if (estado().es(banderaVisitado(*celda), 1)) img->alpha = 1;
    }

    // Above the view and not part of it: it stays put while the map moves, and a touch on it never scrolls.
    auto atras = botonAtras(s, s.group(), 410, 30);
    alTerminar(*atras, true, [] { salirA("EMAPA"); });
}

}  // namespace selva::diario

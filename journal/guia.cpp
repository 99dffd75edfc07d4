/*
 * Assembles one guide page from the page table and the state record, layering the background, the
 * drawings, the turning regions and the back button in that order. The flags are read once, while
 * the page is built, and turning a page asks for another screen instead of altering this one.
 */
#include "journal/guia.h"

#include "journal/diario.h"
#include "journal/paginas_guia.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

namespace selva::diario {

void construirPaginaGuia(eng::Screen& s, int pagina) {
    ocultarhud();
    fondo(s, "Graficos/E000GUIA.jpg");

    for (const Dibujo& d : dibujosDePagina(pagina)) {
        auto img = s.image(s.group(), std::string(d.imagen), static_cast<float>(d.ancho), static_cast<float>(d.alto),
                           static_cast<float>(d.x), static_cast<float>(d.y));
        // A clue not yet noted is still created, only fully transparent. es() converts first, so a
        // flag loaded as the text "1" shows its drawing too.
        img->alpha = estado().es(d.bandera, 1) ? 1.0f : 0.0f;
    }

    // The regions reach past the page's edges; the first page has no way back, the last none forward.
    if (pagina > 1) {
        auto anterior = region(s, s.group(), 0, 120, 100, 100);
        anterior->name = "anterior";
        // The page number is captured by value because the touch comes after this function has
        // returned.
        alTerminar(*anterior, false, [pagina] { pasarPagina(pantallaGuia(pagina - 1), eng::Effect::moveFromLeft); });
    }
    if (pagina < kPaginasGuia) {
        auto siguiente = region(s, s.group(), 390, 120, 100, 100);
        siguiente->name = "siguiente";
        alTerminar(*siguiente, false, [pagina] { pasarPagina(pantallaGuia(pagina + 1), eng::Effect::moveFromRight); });
    }

    auto atras = botonAtras(s, s.group(), 427, 0);
    alTerminar(*atras, false, volverAlIndice);
}

}  // namespace selva::diario

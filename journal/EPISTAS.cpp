// The first form of the hint list, kept although no screen leads to it: the first ten cards, titled
// "mostrar" and the card's number, with their texts looked up key first, and a way back to the index.

#include "engine/SceneManager.h"
#include "journal/pistas.h"
#include "shell/EstadoJuego.h"
#include "shell/traducciones.h"

namespace {

// The text table seen key first: the same texts, found by key and then language. It holds no text
// under `mostrar`, so the table's rule for a missing key applies there.
std::string textoPorClave(const std::string& clave, const std::string& idioma) {
    return selva::traducciones::texto(idioma, clave);
}

}  // namespace

ENG_SCREEN(EPISTAS) {
    const std::string idioma = selva::estado().texto("idioma");
    selva::diario::ListaPistas lista{
        .pista = [idioma](int k) { return textoPorClave("pista" + std::to_string(k), idioma); },
        .titulo = [idioma](int k) { return textoPorClave("mostrar", idioma) + " " + std::to_string(k); },
        .tituloX = 310,
        .anchoTitulo = 350,
        .vuelta = "E000INDICE",
    };
    selva::diario::construirListaPistas(s, lista);
}

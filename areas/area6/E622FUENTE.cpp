// The final spring, the last scene of the game. Touches on the picture bring up three closing texts one after
// another under a dark veil; after the third the game goes on to the closing pages, which end it.

#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "shell/config.h"
#include "shell/sonidos.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr int kCanalEstanque = 17;
constexpr float kFuera = 740, kCentro = 240, kPaso = 500;
const Paso kBoton = Hacer{[](Escena&) { tocarBoton(); }};

eng::TextPtr texto(Escena& e, const std::string& clave, float tam, float ancho, float x, float y) {
    eng::TextOptions o;
    o.text = traducciones::texto(clave);
    o.font = std::string(fuente);
    o.size = tam;
    o.width = ancho;
    o.align = eng::Align::center;
    o.color = {255, 255, 255, 255};
    auto t = e.pantalla().text(e.grupo(), o, x, y);
    t->alpha = 0;
    return t;
}

void textos(Escena& e) {
    e.nombrar("texto1", texto(e, "t622a", 20, 420, kCentro, 90));
    e.nombrar("texto2", texto(e, "t622b", 20, 420, kFuera, 90));
    e.nombrar("texto3", texto(e, "t622c", 20, 420, kFuera, 90));
    e.nombrar("continua", texto(e, "continua", 22, 0, kCentro, 175), 0.7f);
}

// From the shown text to the next: the one slides out to the left as the other slides in from the right.
Pasos pasar(const std::string& de, const std::string& a) {
    return {kBoton, Mover{.objeto = de, .x = kCentro - kPaso, .ms = 500}, Fundir{de, 0, 500},
            Mover{.objeto = a, .x = kCentro, .ms = 500}, Fundir{a, 1, 500}};
}

// A touch that comes while a text is still fading in does nothing.
void seguir(Escena& e) {
    const auto entero = [&e](const char* n) { return e.objeto(n)->alpha == 1; };
    if (e.objeto("continua")->alpha == 0) {
        e.ejecutar(Pasos{Sonido{kSonidoItem}, Fundir{"velo", 1, 500}, Fundir{"texto1", 1, 500},
                         Fundir{"continua", 1, 500}});
    } else if (entero("texto1")) {
        e.ejecutar(pasar("texto1", "texto2"));
    } else if (entero("texto2")) {
        e.ejecutar(pasar("texto2", "texto3"));
    } else if (entero("texto3")) {
        e.ejecutar(Pasos{kBoton, Parar{kCanalEstanque}, Ir{.destino = "PREINTRO", .cerrar = false}});
    }
}

}  // namespace

ESCENA(E622FUENTE) {
    return {
        .sinVisitado = true,
        .sonidos = {kSonidoItem},
        .bloques = {
            Agua{{.nombre = "ESALPICADURA1", .x = 250, .y = 180, .rumbo = 0, .escala = 0.3f, .gotas = 5, .espuma = 0}},
            Agua{{.nombre = "ESALPICADURA2", .x = 200, .y = 218, .rumbo = -7, .escala = 0.35f, .gotas = 5,
                  .espuma = 0}},
            Ambiente{"Audio/SonidoEstanque.wav", kCanalEstanque},
            Rectangulo{.nombre = "velo", .caja = centro(240, 0, 600, 400), .alpha = 0.7f, .mostrar = nunca()},
            Codigo{textos},
            Zona{.nombre = "pasar", .sobre = "fondo", .alTocar = {Hacer{seguir}}},
            Atras{.destino = "E621PORTAL", .antes = {Parar{kCanalEstanque}}},
        }};
}

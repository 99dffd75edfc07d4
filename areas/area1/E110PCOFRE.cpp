// The chest's lock: three animal plates that turn an eighth of a turn a tap. Set right, they open the chest, but
// only once the telescope has been mounted at the lookout of area 4; the lock then returns to the grotto by itself.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

struct Placa {
    const char* nombre;
    const char* archivo;
    float x, y;
    int abre;  // the angle at which it opens
};

constexpr std::array<Placa, 3> kPlacas = {{
    {"tortuga", "Graficos/e110dtortuga.png", 75.62f, 100.25f, 315},
    {"tigre", "Graficos/e110dtigre.png", 246.37f, 100.25f, 225},
    {"oso", "Graficos/e110doso.png", 405.87f, 99, 90},
}};

// The plates' angles live only while the lock is shown.
struct Cerradura {
    std::array<int, 3> angulo{};
    bool abierta = false;  // solved in this visit: a further solve changes nothing
};

void girar(Escena& e, Cerradura& c, std::size_t i) {
    e.sonar("Audio/ColocarMetal.wav");
    int& a = c.angulo[i];
    a = a < 360 ? a + 45 : 45;  // 45 to 360, never 0 again
    e.objeto(kPlacas[i].nombre)->rotation = static_cast<float>(a);
    eng::log(std::to_string(a));

    bool bien = selva::estado().es("telescopioc", 1);
    for (std::size_t k = 0; k < kPlacas.size(); ++k) bien = bien && c.angulo[k] == kPlacas[k].abre;
    if (!bien || c.abierta) return;
    c.abierta = true;
    // The return neither clears the effects nor closes the inventory bar.
    e.ejecutar(Pasos{Sonido{kSonidoItem}, Fijar{"cofrea"},
                     Esperar{800, {Ir{.destino = "E111GRUTA", .limpiar = false, .cerrar = false}}}});
}

}  // namespace

ESCENA(E110PCOFRE) {
    auto c = std::make_shared<Cerradura>();
    Definicion d{.sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"}};
    for (std::size_t i = 0; i < kPlacas.size(); ++i) {
        const Placa& p = kPlacas[i];
        d.bloques.push_back(Imagen{.nombre = p.nombre, .archivo = p.archivo, .w = 147, .h = 148, .x = p.x, .y = p.y});
        d.bloques.push_back(Zona{.nombre = std::string(p.nombre) + ".girar", .sobre = p.nombre,
                                 .alTocar = {Hacer{[c, i](Escena& e) { girar(e, *c, i); }}}});
    }
    d.bloques.push_back(Atras{.destino = "E111GRUTA"});
    // Entered again once the chest is open: the plates stand where they opened it, and turn no more.
    Resuelta abierta{.bandera = "cofrea"};
    for (const Placa& p : kPlacas) {
        abierta.fin.push_back({.objeto = p.nombre, .rotacion = static_cast<float>(p.abre)});
        abierta.piezas.push_back(std::string(p.nombre) + ".girar");
    }
    d.bloques.push_back(resuelta(std::move(abierta)));
    return d;
}

// The mortar: the yellow flowers, the blue berries and the red roots are ground in its bowl, one at a time, into the
// yellow, blue and red paints that the shrines take. A paint waits in the bowl until it is taken, and the bowl
// grinds nothing else meanwhile.

#include <array>
#include <memory>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr const char* kMoler = "Audio/smix.wav";
constexpr float kMazaX = 336.62f, kMazaY = 179.62f;
constexpr float kIzquierda = 172.5f, kDerecha = 235;

struct Color {
    const char* nombre;  // its raw picture; the paint is "<nombre>.pintura"
    int item;
    const char* crudo;
    const char* pintura;
    int pinturaItem;
    const char* molido;
    const char* tomado;
};
constexpr std::array<Color, 3> kColores = {{
    {"amarillo", item::flores, "Graficos/e607amarilloa.png", "Graficos/e607amarillob.png", item::pinturaAmarilla,
     "amarillop", "amarillot"},
    {"azul", item::bayas, "Graficos/e607azula.png", "Graficos/e607azulb.png", item::pinturaAzul, "azulp", "azult"},
    {"rojo", item::raices, "Graficos/e607rojoa.png", "Graficos/e607rojob.png", item::pinturaRoja, "rojop", "rojot"},
}};

std::string pintura(const Color& c) { return std::string(c.nombre) + ".pintura"; }

bool esperando(const Color& c) { return estado().es(c.molido, 1) && estado().es(c.tomado, 0); }

// Whether the bowl is free: worked out from the flags on entry, then kept by the visit.
struct Cuenco {
    bool libre = true;
};

// The pestle goes to the bowl, swings twice to and fro, and comes back to rest upright.
Pasos machacar() {
    return {Mover{.objeto = "maza", .x = kIzquierda, .y = 64.25f, .rotacion = 78, .ms = 500, .retraso = 500},
            Mover{.objeto = "maza", .x = kDerecha, .ms = 500, .retraso = 1000},
            Mover{.objeto = "maza", .x = kIzquierda, .ms = 500, .retraso = 1500},
            Mover{.objeto = "maza", .x = kDerecha, .ms = 500, .retraso = 2000},
            Mover{.objeto = "maza", .x = kIzquierda, .ms = 500, .retraso = 2500},
            Esperar{1000, {Sonido{kMoler}}},
            Mover{.objeto = "maza", .x = kMazaX, .y = kMazaY, .rotacion = 0, .ms = 500, .retraso = 3000}};
}

void tocarCuenco(Escena& e, Cuenco& c) {
    eng::log(std::string(c.libre ? "libre" : "ocupado") + " " + estado().texto("rojop"));
    if (!c.libre) return;  // a paint waits: every item is ignored, and stays selected
    const int item = ItemSeleccionado();
    for (const auto& col : kColores) {
        if (item != col.item) continue;
        c.libre = false;
        e.sonar(kSonidoItem);
        e.ejecutar(Pasos{Fundir{col.nombre, 1, 200}, Fundir{col.nombre, 0, 2000, 1000},
                         Fundir{pintura(col), 1, 2000, 1000}});
        e.ejecutar(machacar());
        removerItem();
        estado().fijar(col.molido, 1);
        return;
    }
    e.mostrarBanda("A");
}

}  // namespace

ESCENA(E607MORTERO) {
    auto c = std::make_shared<Cuenco>();
    std::vector<Bloque> b;
    for (const auto& col : kColores) {
        if (esperando(col)) c->libre = false;
        b.push_back(Imagen{.nombre = col.nombre, .archivo = col.crudo, .w = 137, .h = 90, .x = 238.75f, .y = 108.62f,
                           .mostrar = nunca()});
        b.push_back(Imagen{.nombre = pintura(col), .archivo = col.pintura, .w = 137, .h = 90, .x = 238.75f,
                           .y = 108.62f, .mostrar = Cond{[&col](const Escena&) { return esperando(col); }}});
    }
    b.push_back(Imagen{.nombre = "maza", .archivo = "Graficos/e607mortero.png", .w = 153, .h = 119, .x = kMazaX,
                       .y = kMazaY});
    b.push_back(Banda{.nombre = "A", .clave = "t607a", .ocultaOtras = false});
    b.push_back(Banda{.nombre = "B", .clave = "t607b", .color = kBlanco, .ocultaOtras = false});
    // Over the paints, claiming nothing: a touch on a waiting paint reaches it after the bowl.
    b.push_back(Zona{.nombre = "cuenco", .zona = centro(243.5f, 136.75f, 200, 150),
                     .alTocar = {Hacer{[c](Escena& e) { tocarCuenco(e, *c); }}}});
    // A paint answers as soon as it shows at all, and claims the touch.
    for (const auto& col : kColores)
        b.push_back(Recoger{.sobre = pintura(col), .bandera = col.tomado, .item = col.pinturaItem, .mensaje = "B",
                            .fundido = 0, .reclama = true,
                            .ademas = {Hacer{[c](Escena&) { c->libre = true; }}}});
    b.push_back(Atras{.destino = "E607CATACUMBA"});
    return {.sonidos = {kSonidoItem, kMoler}, .bloques = b};
}

#include "areas/kit/santuario.h"

#include <array>
#include <memory>

#include "areas/kit/kit.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"

namespace selva::kit {

namespace {

constexpr const char* kColocar = "Audio/ColocarMetal.wav";
constexpr const char* kBoton = "Audio/BotonPiedra.wav";
constexpr float kEstatuaX = 240.75f, kArriba = 108.75f, kAbajo = 114;

struct Pintura {
    const char* nombre;
    const char* archivo;
    int item;
};
// In the order they are stacked on the plate.
constexpr std::array<Pintura, 3> kPinturas = {{{"azul", "Graficos/e626azul.png", item::pinturaAzul},
                                               {"amarillo", "Graficos/e626amarillo.png", item::pinturaAmarilla},
                                               {"rojo", "Graficos/e626rojo.png", item::pinturaRoja}}};

// What one visit knows.
struct Visita {
    bool platoBien = false;   // the plate has shown the element's colour at a touch on the pedestal
    bool rechazando = false;  // the statuette is going back up
};

std::array<bool, 3> pide(const Santuario& s) { return {s.azul, s.amarillo, s.rojo}; }

// A paint counts as there only once it is fully shown, and as missing only while it is not shown at all.
bool puesta(const Escena& e, const char* p) { return e.objeto(p)->alpha == 1; }
bool falta(const Escena& e, const char* p) { return e.objeto(p)->alpha == 0; }

bool platoVacio(const Escena& e) {
    for (const auto& p : kPinturas)
        if (!falta(e, p.nombre)) return false;
    return true;
}

bool muestraColor(const Escena& e, const Santuario& s) {
    const auto quiere = pide(s);
    for (std::size_t i = 0; i < kPinturas.size(); ++i)
        if (quiere[i] ? !puesta(e, kPinturas[i].nombre) : !falta(e, kPinturas[i].nombre)) return false;
    return true;
}

void pintar(Escena& e) {
    const int item = ItemSeleccionado();
    for (const auto& p : kPinturas)
        if (item == p.item && falta(e, p.nombre)) {
            e.sonar(kSonidoItem);
            e.ejecutar(Fundir{p.nombre, 1, 1000});
            return;
        }
    if (platoVacio(e)) e.mostrarBanda("B");
}

// The statuette set down: it sinks into the pedestal, pressing the stone button.
Pasos bajar() {
    return {Sonido{kColocar}, Fundir{"estatua", 1, 200},
            Mover{.objeto = "estatua", .y = kAbajo, .ms = 500, .retraso = 500}, Esperar{500, {Sonido{kBoton}}},
            Fundir{"boton", 0, 500, 500}};
}

void colocar(Escena& e, const Santuario& s, const std::shared_ptr<Visita>& v) {
    if (ItemSeleccionado() != s.item) {
        e.mostrarBanda("A");
        return;
    }
    // One refusal at a time: the statuette is still on its way back up.
    if (v->rechazando) return;
    e.ejecutar(bajar());
    if (v->platoBien) {
        e.vivo("pedestal", false);
        estado().fijar(s.bandera, 1);
        removerItem();
        return;
    }
    // The wrong colour: the button pushes it back up, and it vanishes; it stays selected for another try.
    v->rechazando = true;
    e.ejecutar(Pasos{Fundir{"boton", 1, 500, 1500},
                     Mover{.objeto = "estatua", .y = kArriba, .ms = 500, .retraso = 1500},
                     Esperar{1500, {Sonido{kBoton}}}, Fundir{"estatua", 0, 300, 2200}});
    // Its remark comes when it has gone, whatever band another touch showed meanwhile.
    e.ejecutar(Esperar{2500, {Hacer{[v](Escena& en) {
                           v->rechazando = false;
                           en.mostrarBanda("C");
                       }}}});
}

void pedestal(Escena& e, const Santuario& s, const std::shared_ptr<Visita>& v) {
    auto r = e.pantalla().rect(e.grupo(), 160, 115);
    r->setReferencePoint(eng::RefPoint::topLeft);
    r->setPosition(162, 60);
    r->visible = false;
    const bool libre = estado().es(s.bandera, 0);
    r->hitTestable = libre;
    e.nombrar("pedestal", r);
    if (!libre) return;
    e.alTocar("pedestal", [&e, s, v](eng::TouchEvent& t) {
        if (!v->platoBien && muestraColor(e, s)) {
            v->platoBien = true;
            eng::log("plato bien");
        }
        if (t.phase == eng::Phase::ended) colocar(e, s, v);
        return false;
    });
}

}  // namespace

Definicion santuario(const Santuario& s) {
    auto v = std::make_shared<Visita>();
    const Cond hecho = es(s.bandera, 1);
    const auto quiere = pide(s);
    std::vector<Bloque> b = {
        Imagen{.nombre = "signo", .archivo = s.signo, .w = s.anchoSigno, .h = 32, .x = 240, .y = 30},
        Imagen{.nombre = "boton",
               .archivo = "Graficos/e616boton.png",
               .w = 47,
               .h = 14,
               .x = 240,
               .y = 152.75f,
               .mostrar = no(hecho)},
        Imagen{.nombre = "estatua",
               .archivo = s.estatua,
               .w = 34,
               .h = 95,
               .x = kEstatuaX,
               .y = kArriba,
               .mostrar = hecho,
               .poses = {{.cuando = hecho, .y = kAbajo}}},
    };
    // After the solve the plate shows the solution's paints.
    for (std::size_t i = 0; i < kPinturas.size(); ++i)
        b.push_back(Imagen{.nombre = kPinturas[i].nombre,
                           .archivo = kPinturas[i].archivo,
                           .w = 35,
                           .h = 30,
                           .x = 240.75f,
                           .y = 196.75f,
                           .mostrar = quiere[i] ? hecho : nunca()});
    b.insert(b.end(), {
                          Banda{.nombre = "A", .clave = "t616a"},
                          Banda{.nombre = "B", .clave = "t616b", .color = kBlanco},
                          Banda{.nombre = "C", .clave = "t616c", .color = kBlanco},
                          Banda{.nombre = "D", .clave = s.comentario},
                          Zona{.nombre = "leer", .sobre = "signo", .alTocar = {MostrarBanda{"D"}}},
                          Zona{.nombre = "plato", .zona = centro(240.75f, 196.75f, 35, 30), .alTocar = {Hacer{pintar}}},
                          Codigo{[s, v](Escena& e) { pedestal(e, s, v); }},
                          Atras{.destino = "E615TEMPLOS"},
                      });
    return {.fondo = "Graficos/E616ITEMPLOS.jpg", .sonidos = {kSonidoItem, kColocar, kBoton}, .bloques = std::move(b)};
}

}  // namespace selva::kit

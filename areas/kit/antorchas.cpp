/*
 * Builds one screen's torches and handles their lighting. Each torch's flag and the string
 * "secuencia" sit in the game state, so an order begun on one screen carries on in another. A
 * touch on a torch's area runs encender, which records its digit, and probarOrden then judges the
 * string once it holds four.
 */
#include "areas/kit/antorchas.h"

#include <memory>
#include <utility>

#include "areas/kit/escena.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "shell/inventario.h"

namespace selva::kit {

namespace {

constexpr const char* kOrden = "1234";
constexpr const char* kBanderas[] = {"aencendido", "bencendido", "cencendido", "dencendido"};

struct Pantalla {
    std::vector<Antorcha> antorchas;
    std::string banda;
    std::vector<bool> apagadaAlEntrar;  // only these answer again after a wrong order
};

// Run after each lighting: nothing until the fourth torch, then the right order or a fresh start.
void probarOrden(Escena& e, Pantalla& p) {
    const std::string s = estado().texto("secuencia");
    eng::log(s);
    if (s.size() < 4) return;
    // With digit 4 for D, lighting D first makes a string that starts with "4" and cannot match,
    // yet the error sounds only at the fourth torch.
    if (s == kOrden) {
        e.sonar("Audio/SItem.wav");
        estado().fijar("fdapagado", 1);
        removerItem();
        return;
    }
    e.sonar("Audio/Incorrecto.wav");
    for (const auto& a : p.antorchas) apagarLlama(a.llama.nombre);
    estado().fijar("secuencia", std::string());
    // Clears all four flags, not just this screen's; encender would ignore a torch whose flag
    // stayed at 1.
    for (const char* b : kBanderas) estado().fijar(b, 0);
    for (std::size_t i = 0; i < p.antorchas.size(); ++i)
        if (p.apagadaAlEntrar[i]) e.vivo(p.antorchas[i].nombre, true);
}

void encender(Escena& e, Pantalla& p, std::size_t i) {
    const Antorcha& a = p.antorchas[i];
    if (!estado().es(a.bandera, 0)) return;  // a burning torch ignores every touch
    if (ItemSeleccionado() != item::encendedor) {
        e.mostrarBanda(p.banda);
        return;
    }
    e.sonar("Audio/Sfosforo.wav");
    prenderLlama(a.llama.nombre);
    estado().fijar(a.bandera, 1);
    estado().fijar("secuencia", estado().texto("secuencia") + a.digito);
    e.ocultarBanda(p.banda);
    // Must come before probarOrden, which may make this same area live again after a wrong order.
    e.vivo(a.nombre, false);
    if (a.cierraBarra) cerrarinventario();
    probarOrden(e, p);
}

}  // namespace

Bloque antorchas(std::vector<Antorcha> deLaPantalla, std::string banda) {
    return Efecto{[t = std::move(deLaPantalla), banda = std::move(banda)](Escena& e, eng::Group& g) {
        // Shared by the touch handlers, which run long after this builder has returned.
        auto p = std::make_shared<Pantalla>(Pantalla{t, banda, {}});
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Antorcha& a = t[i];
            const bool encendida = estado().es(a.bandera, 1);
            p->apagadaAlEntrar.push_back(estado().es(a.bandera, 0));
            Llama l = a.llama;
            if (l.nombre.empty()) l.nombre = a.nombre + ".llama";
            // The default name, such as "antorchaD.llama", is written back because encender and
            // probarOrden find the flame by it.
            p->antorchas[i].llama.nombre = l.nombre;
            llama(e.pantalla(), g, l, encendida);
        }
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Antorcha& a = t[i];
            auto r = e.pantalla().rect(g, a.zona.w, a.zona.h);
            r->setReferencePoint(eng::RefPoint::topLeft);
            r->setPosition(a.zona.x, a.zona.y);
            r->visible = false;
            // Keeps the invisible rectangle open to touches.
            r->hitTestable = true;
            e.nombrar(a.nombre, r);
            e.vivo(a.nombre, p->apagadaAlEntrar[i]);
            e.alTocar(a.nombre, [&e, p, i](eng::TouchEvent& ev) {
                if (ev.phase == eng::Phase::ended) encender(e, *p, i);
                return false;
            });
        }
    }};
}

}  // namespace selva::kit

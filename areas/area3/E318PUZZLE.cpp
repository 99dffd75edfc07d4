// The sunken temple's door: twelve picture tiles to be swapped two at a time into their places before the air runs
// out. The air thins in four steps over twenty seconds, and the player is then carried back up to the whirlpool; a
// skip button opens the door at once.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "engine/Handle.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

constexpr int kTeselas = 12;
// The tile in each cell on every entry, row by row: one cycle of ten tiles and the pair 9 and 10 exchanged.
constexpr std::array<int, kTeselas> kInicio{3, 6, 7, 11, 4, 12, 2, 5, 10, 9, 1, 8};

float centroX(int celda) { return 149.5f + 75.0f * static_cast<float>((celda - 1) % 4); }
float centroY(int celda) { return 83.75f + 75.0f * static_cast<float>((celda - 1) / 4); }
std::string nombreTesela(int k) { return "tesela" + std::to_string(k); }

struct Puerta {
    std::array<int, kTeselas + 1> celda{};  // the cell each tile lies in (index 1 to 12)
    int elegida = 0;                        // the selected tile, 0 for none
    std::vector<eng::Handle> aire;          // the air limit and its overlay fades

    void cortarAire() {
        for (auto& h : aire) h.cancel();
        aire.clear();
    }
    bool ordenada(const Escena& e) const {
        for (int k = 1; k <= kTeselas; ++k) {
            auto t = e.objeto(nombreTesela(k));
            if (t->x != centroX(k) || t->y != centroY(k)) return false;
        }
        return true;
    }
};

void colocar(Escena& e, int tesela, int celda) {
    e.objeto(nombreTesela(tesela))->setPosition(centroX(celda), centroY(celda));
}

// Select, deselect or swap; only a swap can complete the door.
bool onTouchPiece(Escena& e, Puerta& p, int k, eng::TouchEvent& t) {
    if (t.phase != eng::Phase::ended) return true;
    auto tocada = e.objeto(nombreTesela(k));
    if (p.elegida == 0) {
        p.elegida = k;
        tocada->xScale = tocada->yScale = 1.1f;
        e.sonar("Audio/ColocarMetal.wav");
        return true;
    }
    if (p.elegida == k) {
        p.elegida = 0;
        tocada->xScale = tocada->yScale = 1;
        e.sonar("Audio/ColocarMetal.wav");
        return true;
    }
    e.sonar("Audio/BotonPiedra.wav");
    const int otra = p.elegida;
    p.elegida = 0;
    auto elegida = e.objeto(nombreTesela(otra));
    elegida->xScale = elegida->yScale = 1;
    std::swap(p.celda[otra], p.celda[k]);
    colocar(e, otra, p.celda[otra]);
    colocar(e, k, p.celda[k]);
    eng::log("tesela " + std::to_string(otra) + " en " + std::to_string(p.celda[otra]) + ", tesela " +
             std::to_string(k) + " en " + std::to_string(p.celda[k]));
    if (!p.ordenada(e)) return true;
    selva::estado().fijar("paguar", 1);
    p.cortarAire();
    e.ejecutar(Pasos{Ir{"E317TSUMERGIDO"}, Sonido{kSonidoItem}});
    return true;
}

void armar(Escena& e, const std::shared_ptr<Puerta>& p) {
    for (int celda = 1; celda <= kTeselas; ++celda) {
        const int k = kInicio[celda - 1];
        p->celda[k] = celda;
    }
    for (int k = 1; k <= kTeselas; ++k) {
        const std::string archivo = std::string("Graficos/etile_") + (k < 10 ? "0" : "") + std::to_string(k) + ".jpg";
        auto img = e.pantalla().image(e.grupo(), archivo, 75, 75, centroX(p->celda[k]), centroY(p->celda[k]));
        e.nombrar(nombreTesela(k), img);
        e.alTocar(nombreTesela(k), [&e, p, k](eng::TouchEvent& t) { return onTouchPiece(e, *p, k, t); });
    }
}

// Four breaths of thinning air, the warning when the last has faded in, and the way up at twenty seconds.
void respirar(Escena& e, const std::shared_ptr<Puerta>& p) {
    auto& s = e.pantalla();
    auto paso = [&e, p, &s](double en, const char* capa, float alpha, bool avisar) {
        p->aire.push_back(s.after(en, [&e, p, capa, alpha, avisar] {
            e.sonar("Audio/burbujas.wav");
            eng::TweenOptions o;
            o.time = 500;
            if (avisar) o.onComplete = [&e] { e.mostrarBanda("A"); };
            p->aire.push_back(e.pantalla().to(e.objeto(capa), {{eng::Prop::alpha, alpha}}, o));
        }));
    };
    paso(2500, "aireA", 0.5f, false);
    paso(7500, "aireA", 1, false);
    paso(12500, "aireB", 0.5f, false);
    paso(15000, "aireB", 1, true);
    p->aire.push_back(s.after(20000, [&e] { e.ejecutar(Ir{"E316REMOLINO"}); }));
}

Resuelta abierta(Paso sinAire) {
    Resuelta r{.bandera = "paguar", .piezas = {"saltar.toque"}, .ademas = {std::move(sinAire)}};
    for (int k = 1; k <= kTeselas; ++k) {
        r.fin.push_back({.objeto = nombreTesela(k), .x = centroX(k), .y = centroY(k)});
        r.piezas.push_back(nombreTesela(k));
    }
    return r;
}

}  // namespace

ESCENA(E318PUZZLE) {
    auto puerta = std::make_shared<Puerta>();
    auto sinAire = Hacer{[puerta](Escena&) { puerta->cortarAire(); }};
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/BotonPiedra.wav", "Audio/burbujas.wav"},
        .bloques = {
            Codigo{[puerta](Escena& e) { armar(e, puerta); }},
            Imagen{.nombre = "aireA", .archivo = "Graficos/e318aire.png", .w = 568, .h = 384, .x = 240, .y = 160,
                   .mostrar = nunca()},
            Imagen{.nombre = "aireB", .archivo = "Graficos/e318aire.png", .w = 568, .h = 384, .x = 240, .y = 160,
                   .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t318a"},
            Imagen{.nombre = "saltar", .archivo = "Graficos/Bsaltar.png", .w = 58, .h = 58, .x = 417, .y = 18,
                   .ref = eng::RefPoint::topLeft},
            Zona{.nombre = "saltar.toque", .sobre = "saltar",
                 .alTocar = {Sonido{kSonidoItem}, Fijar{"paguar"}, sinAire, Ir{"E317TSUMERGIDO"}}, .reclama = true},
            Atras{.destino = "E317TSUMERGIDO", .reclama = true, .antes = {sinAire}},
            Codigo{[puerta](Escena& e) { respirar(e, puerta); }},
            // Entered again once the door is open: the picture whole, the air plentiful, nothing to swap or skip.
            resuelta(abierta(sinAire)),
        }};
}

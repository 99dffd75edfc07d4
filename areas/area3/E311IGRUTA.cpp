// The inner grotto: a swarm of fireflies wanders in the dark, and a wooden mallet lies on the floor. The empty jar
// from the sun temple catches the fireflies; they reach the inventory when the jar has been shown and put away, even
// if the player has left the grotto by then.

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "areas/kit/kit.h"
#include "engine/Random.h"
#include "shell/EstadoJuego.h"
#include "shell/inventario.h"
#include "shell/partida.h"

using namespace selva::kit;

namespace {

// The swarm: fireflies born on a ring about its centre that wander, each turning bit by bit toward a direction it
// picks anew every half second. Its settings are given at scale 1 and drawn at the swarm's scale.
struct Enjambre {
    struct Luciernaga {
        eng::ImagePtr img;
        double edad = 0, siguienteRumbo = 500;
        float x = 0, y = 0, rumbo = 0, deseado = 0, alpha = 0, escala = 1;
    };
    static constexpr float kX = 150, kY = 100, kRumbo = 0, kEscala = 0.5f;
    static constexpr float kRadio = 100, kVelocidad = 150, kTasa = 2;
    static constexpr double kVida = 4000;

    Escena* escena = nullptr;
    eng::GroupPtr grupo;
    std::vector<Luciernaga> vivas;
    bool emitiendo = false;
    double pendientes = 0;  // births carried over from frame to frame

    void nacer() {
        const double a = eng::random01() * 2 * std::numbers::pi;
        Luciernaga l;
        l.x = kX + static_cast<float>(std::sin(a)) * kRadio * kEscala;
        l.y = kY - static_cast<float>(std::cos(a)) * kRadio * kEscala;
        l.rumbo = l.deseado = kRumbo;
        l.img = escena->pantalla().image(*grupo, "Graficos/luciernaga.png", 78, 78, l.x, l.y);
        vivas.push_back(std::move(l));
    }

    // False when the firefly's time is over.
    static bool avanzar(Luciernaga& l, double dt) {
        const double s = dt / 1000;
        l.edad += dt;
        if (l.edad >= l.siguienteRumbo) {
            l.siguienteRumbo += 500;
            l.deseado = l.rumbo + static_cast<float>(eng::random01() * 360 - 180);
        }
        l.rumbo += (l.deseado - l.rumbo) / 8;
        const double r = l.rumbo * std::numbers::pi / 180;
        l.x += static_cast<float>(std::sin(r) * kVelocidad * kEscala * s);
        l.y -= static_cast<float>(std::cos(r) * kVelocidad * kEscala * s);
        if (l.edad < 2000) {
            l.alpha = std::min(1.0f, l.alpha + static_cast<float>(s));
        } else {
            l.alpha -= static_cast<float>(0.75 * s);
        }
        l.escala += static_cast<float>((l.edad < 2800 ? 0.001 : -3.0) * s);
        if (l.edad >= kVida || l.escala <= 0.001f || (l.edad >= 2000 && l.alpha <= 0)) return false;
        if (l.x < 0 || l.x > 480 || l.y < 0 || l.y > 320) return false;
        l.img->setPosition(l.x, l.y);
        l.img->rotation = l.rumbo;
        l.img->alpha = std::clamp(l.alpha, 0.0f, 1.0f);
        l.img->xScale = l.img->yScale = l.escala * kEscala;
        return true;
    }

    void paso(double dt) {
        if (emitiendo) {
            pendientes += kTasa * dt / 1000;
            for (; pendientes >= 1; pendientes -= 1) nacer();
        }
        auto fin = std::remove_if(vivas.begin(), vivas.end(), [dt](Luciernaga& l) {
            if (avanzar(l, dt)) return false;
            l.img->removeSelf();
            return true;
        });
        vivas.erase(fin, vivas.end());
    }
};

// The jar shown, shaken and put away; the band once it is still; the fireflies in the inventory when it is gone.
Pasos atrapar(const std::shared_ptr<Enjambre>& enjambre) {
    return {Sonido{kSonidoItem},
            Fijar{"luciernagasc"},
            OcultarBanda{"A"},
            Hacer{[enjambre](Escena&) { enjambre->emitiendo = false; }},
            Fundir{"frasco", 1, 500, 1000},
            Mover{.objeto = "frasco", .rotacion = -9, .ms = 200, .retraso = 2000},
            Mover{.objeto = "frasco", .rotacion = -15, .ms = 200, .retraso = 2200},
            Mover{.objeto = "frasco", .rotacion = -9, .ms = 200, .retraso = 2400},
            Mover{.objeto = "frasco", .rotacion = -12, .ms = 200, .retraso = 2600},
            MostrarBanda{"B", 2800},
            Fundir{"frasco", 0, 500, 3000},
            // The game's step, not the grotto's.
            Hacer{[](Escena&) {
                selva::pasoDeJuego(3500, [] { selva::agregarItem(item::luciernagas); },
                                   [](selva::EstadoJuego& r) { selva::agregarItemAlRegistro(r, item::luciernagas); });
            }}};
}

}  // namespace

ESCENA(E311IGRUTA) {
    auto enjambre = std::make_shared<Enjambre>();
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Efecto{[enjambre](Escena& e, eng::Group& g) {
                enjambre->escena = &e;
                enjambre->grupo = static_cast<eng::Context&>(e.pantalla()).group(g);
                enjambre->grupo->name = "ELUCIERNAGAS";
                enjambre->emitiendo = selva::estado().es("luciernagasc", 0);
                e.pantalla().onFrame([enjambre](double dt) { enjambre->paso(dt); });
            }},
            Imagen{.nombre = "frasco", .archivo = "Graficos/e311frasco.png", .w = 102, .h = 175, .x = 235.62, .y = 140,
                   .rotacion = -12, .mostrar = nunca()},
            Objetivo{.nombre = "enjambre", .zona = esquina(0, 0, 380, 220), .hecho = "luciernagasc",
                     .item = item::frasco, .exito = atrapar(enjambre), .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("luciernagasc", 0)), {Vivo{"enjambre", false}}}}},
            Recoger{.imagen = {.nombre = "mazo", .archivo = "Graficos/e311mallet.png", .w = 73, .h = 112, .x = 140,
                               .y = 272},
                    .bandera = "mallett", .item = item::mazo, .reclama = true},
            Banda{.nombre = "A", .clave = "t311a"},
            Banda{.nombre = "B", .clave = "t311b", .color = kBlanco},
            Atras{.destino = "E310GRUTA"},
        }};
}

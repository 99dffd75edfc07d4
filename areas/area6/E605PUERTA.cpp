// The left temple's door, close up: four finger holes carved for a flute. Set into the door, the flute plays a note
// at each hole touched; the right tune of eight notes opens the door, but only once the two clues of the book
// chamber are in the notebook. A wrong tune is heard out to its eighth note and then starts over.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "areas/kit/kit.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr const char* kIncorrecto = "Audio/Incorrecto.wav";
constexpr const char* kCompleto = "Audio/completo.wav";
constexpr const char* kMelodia = "11234323";

struct Agujero {
    float x, y;
    const char* nota;
};
constexpr std::array<Agujero, 4> kAgujeros = {{{154.25f, 107.5f, "Audio/tonoa.wav"},
                                              {188.25f, 128.5f, "Audio/tonob.wav"},
                                              {220.25f, 148.5f, "Audio/tonoc.wav"},
                                              {258, 172.25f, "Audio/tonod.wav"}}};

// What one visit has played: nothing of it is saved.
struct Flauta {
    std::string notas;
    bool cerrada = false;  // the tune is right: the door opens, and the holes play no more
};

std::string agujero(std::size_t i) { return "agujero" + std::to_string(i + 1); }

void tocar(Escena& e, Flauta& f, std::size_t i) {
    if (f.cerrada) return;
    e.sonar(kAgujeros[i].nota);
    f.notas += std::to_string(i + 1);
    eng::log(f.notas);
    if (f.notas == kMelodia && estado().es("pista14", 1) && estado().es("pista15", 1)) {
        e.sonar(kSonidoItem);
        f.cerrada = true;
        estado().fijar("pfabierta", 1);
        e.ejecutar(Esperar{1000, {Sonido{kCompleto}, Ir{"E605TEMPLOI"}}});
    } else if (f.notas.size() >= 8) {
        e.sonar(kIncorrecto);
        f.notas.clear();
    }
}

}  // namespace

ESCENA(E605PUERTA) {
    auto f = std::make_shared<Flauta>();
    std::vector<std::string> sonidos = {kSonidoItem, kIncorrecto, kCompleto};
    std::vector<Bloque> b = {
        Imagen{.nombre = "flauta", .archivo = "Graficos/e605flauta.png", .w = 325, .h = 239, .x = 232, .y = 159.87f,
               .mostrar = es("flautac", 1)},
        Banda{.nombre = "A", .clave = "t605a"},
    };
    Pasos puesta = {Vivo{"puerta", false}, Sonido{kSonidoItem}, Fundir{"flauta", 1, 200}, OcultarBanda{"A"}};
    // The holes answer when a touch begins on them, so a finger slid across them plays one note.
    for (std::size_t i = 0; i < kAgujeros.size(); ++i) {
        sonidos.push_back(kAgujeros[i].nota);
        b.push_back(Zona{.nombre = agujero(i), .zona = centro(kAgujeros[i].x, kAgujeros[i].y, 33, 33),
                         .vivo = es("flautac", 1), .alTocar = {Hacer{[f, i](Escena& e) { tocar(e, *f, i); }}},
                         .alEmpezar = true});
        puesta.push_back(Vivo{agujero(i)});
    }
    // Over the holes; it claims nothing, so once the flute is set every touch reaches them.
    b.push_back(Objetivo{.nombre = "puerta", .zona = centro(240, 160, 300, 300), .hecho = "flautac",
                         .item = item::flauta, .exito = puesta, .rechazo = {MostrarBanda{"A"}}});
    b.push_back(Atras{.destino = "E605TEMPLOI"});
    // Entered again once the door is open: the flute in it, and its holes play no more.
    Resuelta abierta{.bandera = "pfabierta"};
    for (std::size_t i = 0; i < kAgujeros.size(); ++i) abierta.piezas.push_back(agujero(i));
    b.push_back(resuelta(std::move(abierta)));
    return {.fondo = "Graficos/E605BPUERTA.jpg", .sonidos = sonidos, .bloques = b};
}

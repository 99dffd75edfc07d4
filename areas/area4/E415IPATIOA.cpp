// The candle room behind courtyard A: nine candles in three rows, lit one by one with the lighter and put out by a
// bare touch. Once the burnt map has been laid down here, lighting the four candles in the middles of the edges
// (a diamond) lowers a chain from the ceiling with the red key.

#include <array>
#include <memory>
#include <string>

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"
#include "shell/inventario.h"

using namespace selva;
using namespace selva::kit;

namespace {

constexpr std::array<float, 3> kColumnas = {166.12f, 236.12f, 303.87f};
constexpr std::array<float, 3> kFilas = {47.62f, 142.87f, 233.87f};
struct Punto {
    float x, y;
};
// Where each candle's flame rises, a little off some candles' centres.
constexpr std::array<Punto, 9> kLlamas = {{{166.12f, 45},
                                           {236.12f, 47.62f},
                                           {303.87f, 47.62f},
                                           {168, 140},
                                           {236.12f, 142.87f},
                                           {303.87f, 142.87f},
                                           {168, 232},
                                           {240, 233.87f},
                                           {303.87f, 233.87f}}};
// Candles 2, 4, 6 and 8 lit, the rest out.
constexpr std::array<bool, 9> kRombo = {false, true, false, true, false, true, false, true, false};
constexpr const char* kPagina = "Audio/PasarPagina.wav";
constexpr const char* kFosforo = "Audio/Sfosforo.wav";
constexpr const char* kApagar = "Audio/sapagar.wav";
constexpr const char* kCadena = "Audio/GirarValvula.wav";

struct Velas {
    std::array<bool, 9> encendida{};
};

std::string nombreVela(std::size_t i) { return "vela" + std::to_string(i + 1); }
std::string nombreLlama(std::size_t i) { return "EVELA" + std::to_string(i + 1); }

// A small flame that rises slowly from the wick, peaks faint and fades.
eng::ParticleType llamaVela() {
    return {.pictures = {"Graficos/Efllama.png"}, .width = 15, .height = 23,
            .speed = 3, .speedVariation = 5, .rotation = 1, .rotationVariation = 9, .rotationAddsHeading = true,
            .turnSpeed = 5,
            .alpha = 0, .fadeInSpeed = 0.5f, .fadeOutSpeed = 0.2f, .fadeOutDelay = 800,
            .scale = 0.75f, .scaleVariation = 0.75f, .lifetime = 10000};
}

// One emitter a candle, silent until its candle is lit.
void crearLlamas(Escena& e, eng::Group& g) {
    for (std::size_t i = 0; i < kLlamas.size(); ++i)
        emisor(e.pantalla(), g, nombreLlama(i),
               {.x = kLlamas[i].x, .y = kLlamas[i].y, .heading = 0, .loop = true, .shape = eng::EmissionShape::line,
                .radius = 1, .scale = 0.8f},
               {{"llamaVela", llamaVela(), 3}}, false);
}

void apagarTodas(Velas& v) {
    for (std::size_t i = 0; i < v.encendida.size(); ++i) {
        v.encendida[i] = false;
        eng::particles().stop(nombreLlama(i));
    }
}

void probar(Escena& e, Velas& v) {
    std::string linea;
    for (bool b : v.encendida) linea += b ? '1' : '0';
    eng::log(linea);
    if (!estado().es("mapac", 1) || !estado().es("candelasr", 0) || v.encendida != kRombo) return;
    estado().fijar("candelasr", 1);
    apagarTodas(v);
    e.sonar(kCadena);
    e.ejecutar(Pasos{Mover{.objeto = "cadena", .y = -45.75f, .ms = 1000}, Mover{.objeto = "llave", .y = 112.25f, .ms = 1000}});
    for (std::size_t i = 0; i < v.encendida.size(); ++i) e.vivo(nombreVela(i), false);
}

void tocarVela(Escena& e, Velas& v, std::size_t i) {
    const bool encendedor = ItemSeleccionado() == item::encendedor;
    if (!v.encendida[i]) {
        if (!encendedor) {
            e.mostrarBanda("A");
            return;
        }
        e.ocultarBanda("A");
        e.sonar(kFosforo);
        eng::particles().start(nombreLlama(i));
        v.encendida[i] = true;
        cerrarinventario();
    } else {
        if (encendedor) return;
        eng::particles().stop(nombreLlama(i));
        e.sonar(kApagar);
        v.encendida[i] = false;
    }
    probar(e, v);
}

}  // namespace

ESCENA(E415IPATIOA) {
    auto v = std::make_shared<Velas>();
    const Cond bajada = es("candelasr", 1);
    Definicion d{.sonidos = {kSonidoItem, kPagina, kFosforo, kApagar, kCadena}};
    for (std::size_t i = 0; i < 9; ++i)
        d.bloques.push_back(Zona{.nombre = nombreVela(i), .zona = centro(kColumnas[i % 3], kFilas[i / 3], 40, 40),
                                 .alTocar = {Hacer{[v, i](Escena& e) { tocarVela(e, *v, i); }}}});
    d.bloques.insert(
        d.bloques.end(),
        {
            Imagen{.nombre = "mapaGrande", .archivo = "Graficos/e415mapa.png", .w = 299, .h = 312, .x = 232.62,
                   .y = 144.12, .mostrar = nunca()},
            Imagen{.nombre = "mapaChico", .archivo = "Graficos/e410mapa.png", .w = 52, .h = 58, .x = 456.75,
                   .y = 188.87, .rotacion = -68, .mostrar = es("mapac", 1)},
            // The laid-down map, looked at again.
            Zona{.nombre = "verMapa", .sobre = "mapaChico",
                 .alTocar = {Sonido{kPagina}, Fundir{"mapaChico", 0, 200}, Fundir{"mapaGrande", 1, 200, 200},
                             Fundir{"mapaGrande", 0, 500, 2000}, Fundir{"mapaChico", 1, 500, 2500}}},
            // The chain and the key hang out of sight until the candles bring them down.
            Imagen{.nombre = "cadena", .archivo = "Graficos/e520cadena.png", .w = 26, .h = 295, .x = 233.62,
                   .y = -345.75, .escalaX = -1, .poses = {{.cuando = bajada, .y = -45.75f}}},
            Recoger{.imagen = {.nombre = "llave", .archivo = "Graficos/e520rojo.png", .w = 33, .h = 63, .x = 236.5,
                               .y = -187.75, .escalaX = -1, .poses = {{.cuando = bajada, .y = 112.25f}}},
                    .bandera = "llavert", .item = item::llaveRoja, .fundido = 100, .reclama = true, .cuando = bajada},
            Efecto{crearLlamas},
            Banda{.nombre = "A", .clave = "t415a"},
            // With the burnt map selected, a touch anywhere lays it down, and no candle sees that touch.
            Objetivo{.nombre = "dejarMapa", .zona = centro(240, 160, 568, 384), .hecho = "mapac", .item = item::mapa,
                     .exito = {Hacer{[v](Escena&) { apagarTodas(*v); }}, OcultarBanda{"A"}, Sonido{kPagina},
                               Fundir{"mapaGrande", 1, 200}, Fundir{"mapaGrande", 0, 500, 2000},
                               Fundir{"mapaChico", 1, 500, 2500}},
                     .reclama = true},
            Atras{.destino = "E414PATIOA"},
        });
    return d;
}

// The first hub of the temple quarter: the way to the courtyards in the middle, the great tree on the right, and on
// the left a path blocked by fallen rocks that only the pickaxe breaks.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

constexpr const char* kPicar = "Audio/PicarPiedra.wav";
constexpr const char* kMachete = "Audio/CortarMachete.wav";

// Both rocks answer as one; they keep every touch while they stand, also while they fade after the blow.
Objetivo rocas(const char* nombre, const char* roca) {
    return Objetivo{
        .nombre = nombre, .sobre = roca, .hecho = "piedrasq", .item = item::pico,
        // The pickaxe serves twice: it stays for the copper of the mine until that is hacked out.
        .exito = {Sonido{kSonidoItem}, Sonido{kPicar}, Fundir{"rocaArriba", 0, 800},
                  Fundir{"rocaAbajo", 0, 1000, 1000}, Vivo{"izquierda"}, OcultarBanda{"A"},
                  Si{es("cobres", 1), {Remover{}}, {CerrarBarra{}}}},
        .uso = Uso::enPasos,
        .rechazo = {MostrarBanda{"A"}},
        .otras = {Respuesta{{7, 15, 39}, {Sonido{kMachete}, CerrarBarra{}, MostrarBanda{"B"}}, true}},
        .reclama = true,
        .reclamaRechazo = true};
}

}  // namespace

ESCENA(E407HUBT) {
    const Cond rotas = no(es("piedrasq", 1));
    return {
        .sonidos = {kSonidoItem, kPicar, kMachete},
        .bloques = {
            Zona{.nombre = "izquierda", .zona = esquina(0, 40, 172, 255), .vivo = es("piedrasq", 1),
                 .alTocar = {Ir{"E423PIZQUIERDA"}}},
            Imagen{.nombre = "rocaArriba", .archivo = "Graficos/e407piedrasa.png", .w = 106, .h = 80, .x = 134,
                   .y = 206.62, .mostrar = rotas},
            Imagen{.nombre = "rocaAbajo", .archivo = "Graficos/e407piedras.png", .w = 100, .h = 76, .x = 142.37,
                   .y = 250.37, .mostrar = rotas},
            Banda{.nombre = "A", .clave = "t407a"},
            Banda{.nombre = "B", .clave = "t407b"},
            rocas("picarArriba", "rocaArriba"),
            rocas("picarAbajo", "rocaAbajo"),
            Zona{.nombre = "centro", .zona = esquina(172, 40, 172, 255), .alTocar = {Ir{"E412PCENTRO"}}},
            Zona{.nombre = "derecha", .zona = esquina(344, 40, 137, 255), .alTocar = {Ir{"E408PARBOL"}}},
            // Over the left way: a touch on it goes back alone.
            Atras{.destino = "E401TEMPLOS"},
        }};
}

// The grotto behind the blasted rock: the screwdriver to take, the chest (its lock, or once open its contents), the
// ways to the hot pool and to the lava niche, whose glow shows through the passage, and a paper with a note. Mine
// dust sinks from the roof; the open lid bobs.

#include <cmath>
#include <memory>

#include "areas/kit/kit.h"
#include "engine/Handle.h"

using namespace selva::kit;

namespace {

constexpr float kGrado = 3.14159265358979f / 180;

// Each frame the open lid moves down by a third of the cosine of the frame count in degrees: it sinks first, then
// rises, back at its place every 360 frames, shown or hidden.
void mecerTapa(Escena& e, eng::Handle& h) {
    auto tapa = e.objeto("tapaAbierta");
    auto cuenta = std::make_shared<int>(0);
    h = e.pantalla().onFrame([tapa, cuenta](double) {
        ++*cuenta;
        tapa->y += std::cos(static_cast<float>(*cuenta) * kGrado) / 3;
    });
}

}  // namespace

ESCENA(E111GRUTA) {
    auto vaiven = std::make_shared<eng::Handle>();
    return {
        .sonidos = {kSonidoItem, kSonidoPapel},
        .bloques = {
            Imagen{.nombre = "tapa", .archivo = "Graficos/e111tapa.png", .w = 138, .h = 59, .x = 265.62, .y = 171.87,
                   .mostrar = no(es("cofrea", 1))},
            Imagen{.nombre = "tapaAbierta", .archivo = "Graficos/e111tapa.png", .w = 138, .h = 59, .x = 265.62,
                   .y = 140, .mostrar = es("cofrea", 1)},
            // Through the passage: the niche's lava flowing, or cooled.
            Imagen{.nombre = "caliente", .archivo = "Graficos/e111caliente.png", .w = 43, .h = 78, .x = 75.87,
                   .y = 196.37, .mostrar = es("plavar", 1) && es("lapagada", 0)},
            Imagen{.nombre = "frio", .archivo = "Graficos/e111frio.png", .w = 43, .h = 78, .x = 75.87, .y = 196.37,
                   .mostrar = es("lapagada", 1)},
            Recoger{.imagen = {.nombre = "desarmador", .archivo = "Graficos/e306desarmador.png", .w = 72, .h = 14,
                               .x = 167.15, .y = 270.25},
                    .bandera = "desarmadort", .item = item::destornillador, .mensaje = "A", .reclama = true},
            Polvo{},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            // Over the right end of the screwdriver.
            Zona{.nombre = "cofre", .zona = esquina(184, 149, 174, 120),
                 .alTocar = {Si{es("cofrea", 1), {Ir{"E111ICOFRE"}}, {Si{es("cofrea", 0), {Ir{"E110PCOFRE"}}}}}}},
            Codigo{[vaiven](Escena& e) { mecerTapa(e, *vaiven); }},
            Zona{.nombre = "piedra", .zona = esquina(0, 52, 161, 210), .alTocar = {Ir{"E114PIEDRA"}}},
            Zona{.nombre = "agua", .zona = esquina(358, 102, 123, 160), .alTocar = {Ir{"E112AGUA"}}},
            // Over the screwdriver too.
            Nota{.nombre = "papel", .zona = centro(227.5, 296, 90, 50), .pop = "POP08"},
            // Inside the stone passage's hotspot: the way back to the hub is the change taken.
            Atras{.destino = "E110HUB", .antes = {Hacer{[vaiven](Escena&) { vaiven->cancel(); }}}},
        }};
}

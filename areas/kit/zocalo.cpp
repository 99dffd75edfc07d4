/*
 * Builds a socket close-up's screen definition from one description, its blocks tied together by
 * their names and by one shared flag.
 */
#include "areas/kit/zocalo.h"

#include <utility>

namespace selva::kit {

// The disc's name, "disco" when none is given, is kept in a local because the success steps still
// need it after z.disco has been moved from. "A" and "zocalo" must likewise match between the
// blocks and the steps that name them.
Definicion zocalo(Zocalo z) {
    constexpr const char* kColocar = "Audio/ColocarMetal.wav";
    const std::string disco = z.disco.nombre.empty() ? "disco" : z.disco.nombre;
    z.disco.nombre = disco;
    z.disco.mostrar = es(z.bandera, 1);
    return {.sonidos = {kSonidoItem, kColocar},
            .bloques = {
                std::move(z.disco),
                Banda{.nombre = "A", .clave = z.rechazo, .opacidad = z.opacidadBanda},
                Objetivo{.nombre = "zocalo",
                         .zona = z.zona,
                         .hecho = z.bandera,
                         .item = z.item,
                         .exito = {Sonido{kSonidoItem}, Sonido{kColocar}, Fundir{disco, 1, 200}, Vivo{"zocalo", false}},
                         .rechazo = {MostrarBanda{"A"}}},
                Atras{.destino = z.padre},
            }};
}

}  // namespace selva::kit

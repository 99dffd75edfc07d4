// Inside the left hut: a sealed barrel that the corkscrew opens, spilling a heap of gunpowder on the floor, and a
// loose tile.

#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr const char* kChorro = "EPOLVORA";

// The gunpowder pouring from the bung: a fast stream of grains, prepared with the screen and started by the barrel.
void chorro(Escena& e, eng::Group& grupo) {
    const eng::ParticleType grano{.pictures = {"Graficos/polvora.png"}, .width = 64, .height = 98, .anchorY = 0.75f,
                                  .color = {200, 200, 255, 255},
                                  .speed = 500, .speedVariation = 25, .weight = 0.5f, .alignToMotion = true,
                                  .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 3.5f, .fadeOutSpeed = 1,
                                  .fadeOutDelay = 40,
                                  .scale = 0.3f, .scaleVariation = 0.15f, .scaleSpeed = 0.39f, .lifetime = 260,
                                  .killOutsideScreen = true};

    emisor(e.pantalla(), grupo, kChorro,
           {.x = 170, .y = 82, .heading = 180, .loop = false, .shape = eng::EmissionShape::point},
           {{"polvora", grano, 50, 2000, 2000}}, false);
}

}  // namespace

ESCENA(E216ICHOSAI) {
    const Cond abierto = es("barrila", 1);
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e216abierto.png", .w = 14, .h = 20, .x = 167, .y = 81.87,
                   .mostrar = abierto},
            Imagen{.nombre = "taladro", .archivo = "Graficos/e216taladro.png", .w = 56, .h = 38, .x = 193, .y = 82.25,
                   .alpha = 0},
            Imagen{.nombre = "polvora", .archivo = "Graficos/e216polvora.png", .w = 122, .h = 83, .x = 167.62,
                   .y = 272.75, .mostrar = abierto},
            Efecto{chorro},
            Banda{.nombre = "A", .clave = "t216a"},
            Banda{.nombre = "B", .clave = "t216b"},
            Objetivo{.nombre = "barril", .zona = esquina(88, 29, 138, 117), .hecho = "barrila",
                     .item = item::sacacorchos,
                     .exito = {Sonido{kSonidoItem}, Fundir{"taladro", 1, 500},
                               // The screw turning in the bung.
                               Esperar{500, {Vaiven{"taladro", eng::Prop::yScale, {-1, 1, -1}, 500}}},
                               Fundir{"taladro", 0, 1000, 1500}, Fundir{"abierto", 1, 1000, 1500},
                               Fundir{"polvora", 1, 1500, 2000}, Vivo{"barril", false}, OcultarBanda{"A"},
                               // The corkscrew's second use: the boat's plug may come before or after.
                               Si{es("boteh", 1), {Remover{}}, {CerrarBarra{}}}, Lanzar{kChorro}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}}},
            AlEntrar{{Si{no(es("barrila", 0)), {Vivo{"barril", false}}}}},
            // The heap stays where it lies once the gunpowder is taken from it.
            Zona{.nombre = "tomarPolvora", .sobre = "polvora",
                 .alTocar = {Si{es("polvorat", 0) && entero("polvora"),
                                {Sonido{kSonidoItem}, MostrarBanda{"B"}, Fijar{"polvorat"}, Agregar{item::polvora}}}},
                 .reclama = true},
            Recoger{.imagen = {.nombre = "tile", .archivo = "Graficos/e216tile.png", .w = 68, .h = 60, .x = 381.25,
                               .y = 256.5},
                    .bandera = "tilet", .item = item::baldosa, .reclama = true},
            Atras{.destino = "E215CHOSAI"},
        }};
}

/*
 * Builds the scene of a bell close-up and the ringing behind its touch zone. The definition puts
 * the pictures, the zone and the back button into one table, and a touch runs tocarCampana, which
 * sets the state value, schedules its reset through the game's own timer and starts the animation
 * and sound on the scene.
 */
#include "areas/kit/campana.h"

#include "engine/Context.h"
#include "shell/EstadoJuego.h"
#include "shell/partida.h"

namespace selva::kit {

namespace {

constexpr const char* kTanido = "Audio/Campana.wav";

void tocarCampana(Escena& e, const Campana& c) {
    estado().fijar(c.valor, 1);
    // The name is copied into the callback because the scene and its Campana may be gone when it
    // runs. Rings at 0 and 2000 ms give resets at 3500 and 5500, so the value drops 1500 ms after
    // the second ring.
    pasoDeJuego(static_cast<int>(kCampanaSuena), [valor = c.valor] { estado().fijar(valor, 0); });
    // A new ring starts the swing over, whatever was left of the last one.
    for (const char* n : {"movimiento", "badajo"})
        if (auto o = e.objeto(n)) eng::Context::cancelTweens(*o);
    // Delays count from the touch: the swing picture is full at 200 ms and gone at 3000; the
    // clapper strikes at 100, waits until 300 and is back at 600.
    e.ejecutar(Pasos{Fundir{"movimiento", 1, 200}, Fundir{"movimiento", 0, 2800, 200},
                     Mover{.objeto = "badajo", .x = c.badajoGolpe, .ms = 100},
                     Mover{.objeto = "badajo", .x = 246, .ms = 300, .retraso = 300}, Sonido{kTanido}});
}

}  // namespace

Definicion campana(Campana c) {
    // "movimiento" covers the same rectangle as the bell and starts hidden, so that the fades have
    // an object to act on.
    return {
        .fondo = "Graficos/E419CAMPANAS.jpg",
        .sonidos = {kTanido},
        .bloques = {
            // The clapper hangs beneath the bell, its top inside it.
            Imagen{.nombre = "badajo",
                   .archivo = "Graficos/e419pendulo.png",
                   .w = 45,
                   .h = 66,
                   .x = c.badajoX,
                   .y = 187.25},
            Imagen{
                .nombre = "campana", .archivo = "Graficos/e419campana.png", .w = 89, .h = 201, .x = 245.37, .y = 76.75},
            Imagen{.nombre = "movimiento",
                   .archivo = "Graficos/e419mov.png",
                   .w = 89,
                   .h = 201,
                   .x = 245.37,
                   .y = 76.75,
                   .mostrar = nunca()},
            Zona{.nombre = "tanido", .sobre = "campana", .alTocar = {Hacer{[c](Escena& e) { tocarCampana(e, c); }}}},
            Atras{.destino = c.padre,
                  .x = 240,
                  .y = 230,
                  .ref = eng::RefPoint::topCenter,
                  .sonido = false,
                  .efecto = c.efectoVuelta},
        }};
}

}  // namespace selva::kit

// The hub of area 1: the way up to the mine of area 2, the way to the giant roots and, once the cracked rock is
// blasted open, the grotto. The blast chain fills the rock's crack with the charge brought from area 2 and fires it
// with the lighter; the second beam dial passes the first dial's beam on towards the mine.

#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr const char* kColocar = "Audio/DeslizarLibros.wav";
constexpr const char* kExplosion = "Audio/Explosion.wav";
constexpr const char* kFosforo = "Audio/Sfosforo.wav";

// The blast over the crack: five kinds, each fired once for its own time after its own delay. Some are born on a
// ring and some at the point itself, so the blast is three emitters at the same place, fired together; the first
// is "EEXPLOSION".
constexpr const char* kEmisores[] = {"EEXPLOSION", "EEXPLOSION.anillo5", "EEXPLOSION.punto"};

void explosion(Escena& e, eng::Group& grupo) {
    // Every kind scatters in every direction, each particle turned at random.
    const eng::ParticleType humo{.pictures = {"Graficos/smoke1_light_dark.png"}, .width = 64, .height = 64,
                                 .speedVariation = 50, .spread = 360, .rotation = 1, .rotationVariation = 359,
                                 .turnSpeed = 30,
                                 .alpha = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = 0.5f, .fadeOutDelay = 500,
                                 .scale = 0.5f, .scaleVariation = 0.5f, .scaleSpeed = 1, .scaleOutSpeed = 0.01f,
                                 .scaleOutDelay = 500, .lifetime = 3000};
    const eng::ParticleType lenta{.pictures = {"Graficos/fireball_medium.png"}, .width = 64, .height = 64,
                                  .blend = eng::Blend::additive, .colorChangeR = -25, .colorChangeG = -50,
                                  .colorChangeB = -75,
                                  .speed = 50, .speedVariation = 25, .speedChange = -2, .spread = 360, .rotation = 1,
                                  .rotationVariation = 359, .turnSpeed = 20,
                                  .alpha = 0, .alphaVariation = 0.25f, .fadeInSpeed = 2, .fadeOutSpeed = 0.75f,
                                  .fadeOutDelay = 500,
                                  .scale = 0.1f, .scaleVariation = 0.2f, .scaleSpeed = 2, .scaleOutSpeed = -0.01f,
                                  .scaleOutDelay = 1000, .lifetime = 2000};
    const eng::ParticleType brillante{.pictures = {"Graficos/fireball_bright.png"}, .width = 64, .height = 64,
                                      .blend = eng::Blend::additive, .colorChangeR = -25, .colorChangeG = -50,
                                      .colorChangeB = -75,
                                      .speed = 75, .speedVariation = 15, .speedChange = -2, .spread = 360,
                                      .rotation = 1, .rotationVariation = 359, .turnSpeed = -20,
                                      .alpha = 1, .alphaVariation = 0.25f, .fadeInSpeed = 2, .fadeOutSpeed = 3,
                                      .fadeOutDelay = 300,
                                      .scale = 0.1f, .scaleVariation = 0.2f, .scaleSpeed = 3, .scaleOutSpeed = -0.01f,
                                      .scaleOutDelay = 500, .lifetime = 2000};
    const eng::ParticleType chispas{.pictures = {"Graficos/spark_with_trail.png"}, .width = 8, .height = 32,
                                    .blend = eng::Blend::additive,
                                    .speed = 200, .speedVariation = 150, .speedChange = -2, .spread = 360,
                                    .rotation = 1, .rotationVariation = 359, .alignToMotion = true,
                                    .alpha = 0.5f, .alphaVariation = 0.5f, .fadeOutSpeed = 1,
                                    .scale = 1.5f, .scaleVariation = 0.5f, .scaleSpeed = -0.5f, .lifetime = 2000};
    const eng::ParticleType destello{.pictures = {"Graficos/flare.png"}, .width = 128, .height = 128,
                                     .blend = eng::Blend::additive, .spread = 360, .rotation = 1,
                                     .rotationVariation = 359, .alpha = 1, .fadeOutSpeed = 1, .scale = 2,
                                     .scaleSpeed = -1, .lifetime = 1000};

    // Prepared with the screen, fired by the fuse.
    const eng::EmitterOptions anillo{.x = 400, .y = 185, .heading = 0, .loop = false, .shape = eng::EmissionShape::ring,
                                     .radius = 30};
    emisor(e.pantalla(), grupo, kEmisores[0], anillo,
           {{"ExplosionSmoke", humo, 20, 500, 750}, {"FireballBright", brillante, 30, 400}}, false);
    eng::EmitterOptions o = anillo;
    o.radius = 5;
    emisor(e.pantalla(), grupo, kEmisores[1], o, {{"FireballSlow", lenta, 30, 400}}, false);
    o.shape = eng::EmissionShape::point;
    o.radius = 0;
    emisor(e.pantalla(), grupo, kEmisores[2], o,
           {{"ExplosionSparks", chispas, 100, 100, 100}, {"ExplosionFlash", destello, 50, 100}}, false);
}

Imagen carga(const char* nombre, const char* archivo, float w, float h, float x, float y, const char* bandera) {
    return {.nombre = nombre, .archivo = archivo, .w = w, .h = h, .x = x, .y = y,
            .mostrar = es(bandera, 1) && no(es("rexplotada", 1))};
}

}  // namespace

ESCENA(E110HUB) {
    return {
        .sonidos = {kColocar, kExplosion, kFosforo, "Audio/ColocarMetal.wav"},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e110abierto.png", .w = 167, .h = 138, .x = 411.75,
                   .y = 185.12, .mostrar = es("rexplotada", 1)},
            carga("cartucho", "Graficos/e110cartucho.png", 33, 34, 380.87, 155, "cartuchoc"),
            carga("polvora", "Graficos/e110polvora.png", 33, 34, 380.87, 155, "polvorac"),
            carga("mecha", "Graficos/e110mecha.png", 24, 20, 361.87, 146.25, "mechac"),
            Dial{.dial = {.nombre = "dial", .archivo = "Graficos/e105dial.png", .w = 91, .h = 91, .x = 258.5, .y = 276,
                          .escalaX = -1, .escalaY = -1},
                 .entrante = {.nombre = "dial.entrante", .archivo = "Graficos/e110rayoa.png", .w = 81, .h = 86,
                 .x = 232.25, .y = 309.5},
                 .reflejado = {.nombre = "dial.reflejado", .archivo = "Graficos/e110rayob.png", .w = 420, .h = 32,
                 .x = 257.25, .y = 272.75},
                 .inicio = 120,
                 .fijado = 100,
                 .bandera = "rayolb",
                 .luz = es("rayola", 1)},
            // The stone face seen from afar, once its head has been taken.
            Imagen{.nombre = "cara", .archivo = "Graficos/e110cara.jpg", .w = 14, .h = 22, .x = 212.25, .y = 126.87,
                   .mostrar = es("carat", 1)},
            Hojas{},
            Efecto{explosion},
            // Each band names what the rock needs next.
            Banda{.nombre = "A", .clave = "t110a"},
            Banda{.nombre = "B", .clave = "t110b"},
            Banda{.nombre = "C", .clave = "t110c"},

            // The blast chain. A charge picture takes touches only once its step shows it, so each target comes
            // alive in turn; none but the fuse claims the touch.
            Objetivo{.nombre = "roca", .zona = esquina(302, 98, 178, 154), .hecho = "cartuchoc", .item = item::cartucho,
                     .exito = {Sonido{kColocar}, Fundir{"cartucho", 1, 300}, Vivo{"roca", false}, MostrarBanda{"B"}},
                     .rechazo = {MostrarBanda{"A"}}},
            Objetivo{.nombre = "cargar", .sobre = "cartucho", .hecho = "polvorac", .item = item::polvora,
                     .exito = {Sonido{kColocar}, Fundir{"polvora", 1, 300}, MostrarBanda{"C"}},
                     .rechazo = {MostrarBanda{"B"}}},
            Objetivo{.nombre = "cebar", .sobre = "polvora", .hecho = "mechac", .item = item::mecha,
                     .exito = {Sonido{kColocar}, Fundir{"mecha", 1, 300}},
                     .rechazo = {MostrarBanda{"C"}}},
            Objetivo{.nombre = "encender", .sobre = "mecha", .hecho = "rexplotada", .item = item::encendedor,
                     .exito = {Sonido{kFosforo}, Sonido{kExplosion}, Lanzar{kEmisores[0]}, Lanzar{kEmisores[1]},
                               Lanzar{kEmisores[2]}, Fundir{"cartucho", 0, 500, 500}, Fundir{"polvora", 0, 500, 500},
                               Fundir{"mecha", 0, 500, 500}, Fundir{"abierto", 1, 500, 500}},
                     .uso = Uso::guarda,
                     .reclama = true,
                     .reclamaRechazo = true},
            Zona{.nombre = "gruta", .sobre = "abierto", .alTocar = {Ir{"E111GRUTA"}}},

            Zona{.nombre = "mina", .zona = esquina(0, 0, 160, 300), .alTocar = {Ir{"E201HUBMINA"}}},
            // Above the rock hotspot where they overlap (x 302 to 310).
            Zona{.nombre = "raices", .zona = centro(240, 100, 140, 240), .alTocar = {Ir{"E115RAICES"}}},
            // Inside the mine hotspot: the way back is the change taken.
            Atras{.destino = "E105SENDERO"},
        }};
}

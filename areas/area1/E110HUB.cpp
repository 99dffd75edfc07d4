// The hub of area 1: the way up to the mine of area 2, the way to the giant roots and, once the cracked rock is
// blasted open, the grotto. The blast chain fills the rock's crack with the charge brought from area 2 and fires it
// with the lighter; the second beam dial passes the first dial's beam on towards the mine.

#include "areas/kit/kit.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr const char* kColocar = "Audio/DeslizarLibros.wav";
constexpr const char* kExplosion = "Audio/Explosion.wav";
constexpr const char* kFosforo = "Audio/Sfosforo.wav";

eng::ParticleType tipo(const char* foto, float w, float h, eng::Blend mezcla, double vida) {
    eng::ParticleType t;
    t.pictures = {foto};
    t.width = w;
    t.height = h;
    t.blend = mezcla;
    t.spread = 360;  // every direction
    t.rotation = 1;
    t.rotationVariation = 359;
    t.lifetime = vida;
    return t;
}

// The blast over the crack: five kinds, each fired once for its own time after its own delay. Some are born on a
// ring and some at the point itself, so the blast is three emitters at the same place, fired together; the first
// is "EEXPLOSION".
constexpr const char* kEmisores[] = {"EEXPLOSION", "EEXPLOSION.anillo5", "EEXPLOSION.punto"};

void explosion(Escena& e, eng::Group& grupo) {
    eng::ParticleType humo = tipo("Graficos/smoke1_light_dark.png", 64, 64, eng::Blend::normal, 3000);
    humo.speedVariation = 50;
    humo.alpha = 0;
    humo.fadeInSpeed = 1.5f;
    humo.fadeOutDelay = 500;
    humo.fadeOutSpeed = 0.5f;
    humo.scale = 0.5f;
    humo.scaleVariation = 0.5f;
    humo.scaleSpeed = 1;
    humo.scaleOutDelay = 500;
    humo.scaleOutSpeed = 0.01f;
    humo.turnSpeed = 30;

    eng::ParticleType lenta = tipo("Graficos/fireball_medium.png", 64, 64, eng::Blend::additive, 2000);
    lenta.speed = 50;
    lenta.speedVariation = 25;
    lenta.speedChange = -2;
    lenta.alpha = 0;
    lenta.alphaVariation = 0.25f;
    lenta.fadeInSpeed = 2;
    lenta.fadeOutDelay = 500;
    lenta.fadeOutSpeed = 0.75f;
    lenta.scale = 0.1f;
    lenta.scaleVariation = 0.2f;
    lenta.scaleSpeed = 2;
    lenta.scaleOutDelay = 1000;
    lenta.scaleOutSpeed = -0.01f;
    lenta.turnSpeed = 20;
    lenta.colorChangeR = -25;
    lenta.colorChangeG = -50;
    lenta.colorChangeB = -75;

    eng::ParticleType brillante = tipo("Graficos/fireball_bright.png", 64, 64, eng::Blend::additive, 2000);
    brillante.speed = 75;
    brillante.speedVariation = 15;
    brillante.speedChange = -2;
    brillante.alpha = 1;
    brillante.alphaVariation = 0.25f;
    brillante.fadeInSpeed = 2;
    brillante.fadeOutDelay = 300;
    brillante.fadeOutSpeed = 3;
    brillante.scale = 0.1f;
    brillante.scaleVariation = 0.2f;
    brillante.scaleSpeed = 3;
    brillante.scaleOutDelay = 500;
    brillante.scaleOutSpeed = -0.01f;
    brillante.turnSpeed = -20;
    brillante.colorChangeR = -25;
    brillante.colorChangeG = -50;
    brillante.colorChangeB = -75;

    eng::ParticleType chispas = tipo("Graficos/spark_with_trail.png", 8, 32, eng::Blend::additive, 2000);
    chispas.speed = 200;
    chispas.speedVariation = 150;
    chispas.speedChange = -2;
    chispas.alignToMotion = true;
    chispas.alpha = 0.5f;
    chispas.alphaVariation = 0.5f;
    chispas.fadeOutSpeed = 1;
    chispas.scale = 1.5f;
    chispas.scaleVariation = 0.5f;
    chispas.scaleSpeed = -0.5f;

    eng::ParticleType destello = tipo("Graficos/flare.png", 128, 128, eng::Blend::additive, 1000);
    destello.alpha = 1;
    destello.fadeOutSpeed = 1;
    destello.scale = 2;
    destello.scaleSpeed = -1;

    auto& p = eng::particles();
    p.defineType("ExplosionSmoke", humo);
    p.defineType("FireballSlow", lenta);
    p.defineType("FireballBright", brillante);
    p.defineType("ExplosionSparks", chispas);
    p.defineType("ExplosionFlash", destello);

    eng::EmitterOptions o;
    o.x = 400;
    o.y = 185;
    o.heading = 0;
    o.loop = false;
    o.shape = eng::EmissionShape::ring;
    o.radius = 30;
    e.pantalla().emitter(kEmisores[0], grupo, o);
    o.radius = 5;
    e.pantalla().emitter(kEmisores[1], grupo, o);
    o.shape = eng::EmissionShape::point;
    o.radius = 0;
    e.pantalla().emitter(kEmisores[2], grupo, o);

    p.attach(kEmisores[0], "ExplosionSmoke", 20, 500, 750);
    p.attach(kEmisores[0], "FireballBright", 30, 400, 0);
    p.attach(kEmisores[1], "FireballSlow", 30, 400, 0);
    p.attach(kEmisores[2], "ExplosionSparks", 100, 100, 100);
    p.attach(kEmisores[2], "ExplosionFlash", 50, 100, 0);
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
                 .entrante = {.nombre = "dial.entrante", .archivo = "Graficos/e110rayoa.png", .w = 81, .h = 86, .x = 232.25, .y = 309.5},
                 .reflejado = {.nombre = "dial.reflejado", .archivo = "Graficos/e110rayob.png", .w = 420, .h = 32, .x = 257.25, .y = 272.75},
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
            Atras{.destino = "E105SENDERO", .reclama = false},
        }};
}

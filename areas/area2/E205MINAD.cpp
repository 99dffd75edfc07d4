// The right tunnel, pitch dark until the fireflies light it: then the ladder can be taken and the pickaxe hacks the
// copper out of the wall. The lighter only flares for a moment in the dark.

#include <memory>

#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"
#include "engine/Particles.h"

using namespace selva::kit;

namespace {

constexpr const char* kLlama = "ELLAMA";
constexpr float kEscalaLlama = 0.4f;

struct Punto {
    float x = 0, y = 0;
};

// The lighter's flame: a few flames shooting up from where the dark was touched, and smoke after them. Prepared
// with the screen, fired anew by each touch of the lighter.
void llama(Escena& e, eng::Group& grupo) {
    eng::ParticleType fuego;
    fuego.pictures = {"Graficos/flame11.png", "Graficos/flame9.png", "Graficos/flame10.png"};
    fuego.width = 64;
    fuego.height = 128;
    fuego.anchorY = 0;  // hangs from the middle of its top edge
    fuego.blend = eng::Blend::additive;
    fuego.speed = 300;
    fuego.alpha = 0;
    fuego.fadeInSpeed = 2.5f;
    fuego.fadeOutDelay = 500;
    fuego.fadeOutSpeed = 3;
    fuego.scale = 0.2f;
    fuego.scaleVariation = 0.3f;
    fuego.scaleSpeed = 1.5f;
    fuego.lifetime = 6000;
    fuego.killOutsideScreen = true;
    // Fractions of full intensity a second: -0.19, -0.39, -0.49.
    fuego.colorChangeR = -0.19f * 255;
    fuego.colorChangeG = -0.39f * 255;
    fuego.colorChangeB = -0.49f * 255;

    eng::ParticleType humo;
    humo.pictures = {"Graficos/smoke5.png"};
    humo.width = 128;
    humo.height = 128;
    humo.blend = eng::Blend::screen;
    humo.speed = 250;
    humo.alpha = 0;
    humo.fadeInSpeed = 0.3f;
    humo.fadeOutDelay = 1400;
    humo.fadeOutSpeed = 1;
    humo.scale = 0.1f;
    humo.scaleVariation = 0.5f;
    humo.scaleSpeed = 1.5f;
    humo.rotationVariation = 360;
    humo.turnSpeed = 15;
    humo.lifetime = 4000;

    auto& p = eng::particles();
    p.defineType("llama", fuego);
    p.defineType("humoLlama", humo);
    eng::EmitterOptions o;
    o.heading = 0;
    o.loop = false;
    o.shape = eng::EmissionShape::point;
    o.scale = kEscalaLlama;
    e.pantalla().emitter(kLlama, grupo, o);
    p.attach(kLlama, "llama", 6, 2000, 0);
    p.attach(kLlama, "humoLlama", 2, 700, 1500);
}

void encender(const Punto& donde) {
    auto& p = eng::particles();
    auto emisor = p.emitter(kLlama);
    if (!emisor) return;
    emisor->setPosition(donde.x, donde.y);
    emisor->options.x = donde.x;
    emisor->options.y = donde.y;
    p.start(kLlama);
}

}  // namespace

ESCENA(E205MINAD) {
    // Where the touch on the dark ended: the lighter flares there.
    auto punto = std::make_shared<Punto>();
    const Cond lit = es("iluminado", 1);
    return {
        .sonidos = {kSonidoItem, "Audio/PicarPiedra.wav", "Audio/Sfosforo.wav"},
        .bloques = {
            Imagen{.nombre = "escalera", .archivo = "Graficos/e414escalera.png", .w = 77, .h = 127, .x = 122.12,
                   .y = 202.87, .mostrar = lit},
            Imagen{.nombre = "cobre", .archivo = "Graficos/e205cobre.png", .w = 69, .h = 73, .x = 287.37, .y = 100.75,
                   .mostrar = lit && no(es("cobres", 1))},
            // Takes touches even when transparent, and never keeps one.
            Rectangulo{.nombre = "oscuridad", .caja = centro(240, 160, 568, 384), .mostrar = no(lit), .tocable = true},
            Imagen{.nombre = "luz", .archivo = "Graficos/e205luz.png", .w = 53, .h = 91, .x = 406.62, .y = 243.37,
                   .rotacion = -28, .mostrar = lit},
            Banda{.nombre = "A", .clave = "t205a"},
            Banda{.nombre = "B", .clave = "t205b"},
            Banda{.nombre = "C", .clave = "t205c", .color = kBlanco},
            Banda{.nombre = "D", .clave = "t205d"},
            // The dust falls only while the tunnel is lit.
            Polvo{},
            Efecto{llama},
            AlEntrar{{Si{no(lit), {Ocultar{"fondo"}, Hacer{[](Escena&) { eng::particles().stop("EPOLVO"); }}}},
                      Si{es("iluminado", 0), {MostrarBanda{"A"}}}}},

            Codigo{[punto](Escena& e) {
                e.alTocar("oscuridad", [punto](eng::TouchEvent& t) {
                    *punto = {t.x, t.y};
                    return false;
                });
            }},
            Objetivo{.nombre = "alumbrar", .sobre = "oscuridad", .hecho = "iluminado", .item = 21,
                     .exito = {OcultarBanda{"A"}, Sonido{kSonidoItem}, Mostrar{"fondo"}, Mostrar{"escalera"},
                               Mostrar{"cobre"}, Mostrar{"luz"}, Fundir{"oscuridad", 0, 2000},
                               Hacer{[](Escena&) { eng::particles().start("EPOLVO"); }},
                               // The copper and the ladder answer once the dark has gone.
                               Vivo{"picar", false}, Esperar{2000, {Vivo{"picar"}}}},
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {{.items = {11},
                                .pasos = {CerrarBarra{}, Hacer{[punto](Escena&) { encender(*punto); }},
                                          Sonido{"Audio/Sfosforo.wav"}, MostrarBanda{"D", 2500}}}}},
            Objetivo{.nombre = "picar", .sobre = "cobre", .hecho = "cobres", .item = 4,
                     .exito = {Sonido{"Audio/PicarPiedra.wav"}, Fundir{"cobre", 0, 500, 500},
                               Fijar{"cobres"},
                               // The pickaxe's second use: its first, in the temples, may come before or after.
                               Si{es("piedrasq", 1), {Remover{}}, {CerrarBarra{}}}, Agregar{22}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"B"}},
                     .reclama = true,
                     .reclamaRechazo = true},
            Recoger{.sobre = "escalera", .bandera = "escalerat", .item = 18, .mensaje = "C", .reclama = true,
                    .cuando = transparente("oscuridad")},
            Atras{.destino = "E203MINAS", .reclama = true},
        }};
}

// The right tunnel, pitch dark until the fireflies light it: then the ladder can be taken and the pickaxe hacks the
// copper out of the wall. The lighter only flares for a moment in the dark.

#include <memory>

#include "areas/kit/kit.h"
#include "areas/kit/opacidad.h"
#include "areas/kit/particulas.h"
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
    const eng::ParticleType fuego{.pictures = {"Graficos/flame11.png", "Graficos/flame9.png", "Graficos/flame10.png"},
                                  .width = 64, .height = 128, .anchorY = 0,  // hangs from the middle of its top edge
                                  .blend = eng::Blend::additive,
                                  // Fractions of full intensity a second: -0.19, -0.39, -0.49.
                                  .colorChangeR = -0.19f * 255, .colorChangeG = -0.39f * 255,
                                  .colorChangeB = -0.49f * 255,
                                  .speed = 300,
                                  .alpha = 0, .fadeInSpeed = 2.5f, .fadeOutSpeed = 3, .fadeOutDelay = 500,
                                  .scale = 0.2f, .scaleVariation = 0.3f, .scaleSpeed = 1.5f, .lifetime = 6000,
                                  .killOutsideScreen = true};

    const eng::ParticleType humo{.pictures = {"Graficos/smoke5.png"}, .width = 128, .height = 128,
                                 .blend = eng::Blend::screen,
                                 .speed = 250, .rotationVariation = 360, .turnSpeed = 15,
                                 .alpha = 0, .fadeInSpeed = 0.3f, .fadeOutSpeed = 1, .fadeOutDelay = 1400,
                                 .scale = 0.1f, .scaleVariation = 0.5f, .scaleSpeed = 1.5f, .lifetime = 4000};

    emisor(e.pantalla(), grupo, kLlama,
           {.heading = 0, .loop = false, .shape = eng::EmissionShape::point, .scale = kEscalaLlama},
           {{"llama", fuego, 6, 2000}, {"humoLlama", humo, 2, 700, 1500}}, false);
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
            Objetivo{.nombre = "alumbrar", .sobre = "oscuridad", .hecho = "iluminado", .item = item::luciernagas,
                     .exito = {OcultarBanda{"A"}, Sonido{kSonidoItem}, Mostrar{"fondo"}, Mostrar{"escalera"},
                               Mostrar{"cobre"}, Mostrar{"luz"}, Fundir{"oscuridad", 0, 2000},
                               Hacer{[](Escena&) { eng::particles().start("EPOLVO"); }},
                               // The copper and the ladder answer once the dark has gone.
                               Vivo{"picar", false}, Esperar{2000, {Vivo{"picar"}}}},
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {{.items = {item::encendedor},
                                .pasos = {CerrarBarra{}, Hacer{[punto](Escena&) { encender(*punto); }},
                                          Sonido{"Audio/Sfosforo.wav"}, MostrarBanda{"D", 2500}}}}},
            Objetivo{.nombre = "picar", .sobre = "cobre", .hecho = "cobres", .item = item::pico,
                     .exito = {Sonido{"Audio/PicarPiedra.wav"}, Fundir{"cobre", 0, 500, 500},
                               Fijar{"cobres"},
                               // The pickaxe's second use: its first, in the temples, may come before or after.
                               Si{es("piedrasq", 1), {Remover{}}, {CerrarBarra{}}}, Agregar{item::cobre}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"B"}},
                     .reclama = true,
                     .reclamaRechazo = true},
            Recoger{.sobre = "escalera", .bandera = "escalerat", .item = item::escalera, .mensaje = "C",
                    .reclama = true, .cuando = transparente("oscuridad")},
            Atras{.destino = "E203MINAS"},
        }};
}

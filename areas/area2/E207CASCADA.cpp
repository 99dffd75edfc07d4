// The waterfall. While the water runs its roar loops on channel 18 and is heard on in the cart's winch and down at
// the elephant; the long rod pulls down a hanging ladder to the elephant; once the blue orb has stopped the water,
// the fall leads behind it into the grotto.

#include "areas/kit/ambiente.h"
#include "areas/kit/kit.h"
#include "areas/kit/particulas.h"
#include "areas/kit/salpicadura.h"
#include "engine/Particles.h"
#include "shell/EstadoJuego.h"

using namespace selva::kit;

namespace {

constexpr int kCanalCascada = 18;
constexpr const char* kCascada = "Audio/cascada.wav";

// Two sheets of water pouring down the fall, born along lines of two widths across the heading: one emitter each.
void caida(Escena& e, eng::Group& grupo) {
    auto lamina = [](const char* foto, float crecer) {
        return eng::ParticleType{.pictures = {foto}, .width = 64, .height = 64,
                                 .speedVariation = 25, .weight = 0.4f, .rotation = 90, .rotationAddsHeading = true,
                                 .alpha = 0, .fadeInSpeed = 1.5f, .fadeOutSpeed = 0.5f, .fadeOutDelay = 500,
                                 .scale = 0.1f, .scaleVariation = 1, .scaleSpeed = crecer, .lifetime = 3000,
                                 .killOutsideScreen = true};
    };
    eng::EmitterOptions o{.x = 390, .y = 30, .heading = 30, .loop = true, .shape = eng::EmissionShape::line,
                          .radius = 25};
    emisor(e.pantalla(), grupo, "ECASCADA", o, {{"agua1", lamina("Graficos/agua1.png", 1), 20}});
    o.radius = 50;
    emisor(e.pantalla(), grupo, "ECASCADA.ancha", o, {{"agua2", lamina("Graficos/agua2.png", 1.5f), 15}});
}

void agua(Escena& e, eng::Group& grupo) {
    if (!selva::estado().es("orbeazulc", 0)) return;
    caida(e, grupo);
    salpicadura(e.pantalla(), grupo,
                {.x = 400, .y = 340, .gotas = 5, .espuma = 3, .retraso = 1000, .estrecha = true});
}

}  // namespace

ESCENA(E207CASCADA) {
    return {
        .sonidos = {kSonidoItem, "Audio/MoverMadera.wav"},
        .bloques = {
            Imagen{.nombre = "carrito", .archivo = "Graficos/e207carrito.png", .w = 181, .h = 95, .x = 121.87,
                   .y = 165.37, .mostrar = es("carritom", 1)},
            Imagen{.nombre = "bajada", .archivo = "Graficos/e207eabajo.jpg", .w = 88, .h = 231, .x = 270.62,
                   .y = 126.37, .mostrar = es("escaleras", 1)},
            ambienteSi(es("orbeazulc", 0), kCascada, kCanalCascada),
            Efecto{agua},
            Banda{.nombre = "A", .clave = "t207a"},
            Banda{.nombre = "B", .clave = "t207b"},
            Banda{.nombre = "C", .clave = "t207c"},
            Objetivo{.nombre = "escalera", .zona = esquina(213, 0, 106, 240), .hecho = "escaleras", .item = item::vara,
                     .exito = {Sonido{kSonidoItem}, Sonido{"Audio/MoverMadera.wav"}, Fundir{"bajada", 1, 500},
                               Vivo{"escalera", false}, Vivo{"bajar"}, OcultarBanda{"A"}},
                     .uso = Uso::guarda,
                     .rechazo = {MostrarBanda{"B"}},
                     .otras = {{.items = {item::escalera}, .pasos = {MostrarBanda{"C"}}}}},
            Zona{.nombre = "bajar", .zona = esquina(213, 0, 106, 242), .vivo = es("escaleras", 1),
                 .alTocar = {Ir{"E209ELEFANTE"}}},
            Zona{.nombre = "caida", .zona = esquina(319, 48, 161, 225),
                 .alTocar = {Si{es("orbeazulc", 1), {Ir{"E210GRUTA"}}, {Si{es("orbeazulc", 0), {MostrarBanda{"A"}}}}}}},
            Zona{.nombre = "carro", .zona = esquina(30, 145, 184, 118), .alTocar = {Ir{"E208CARRITO"}}},
            Atras{.destino = "E206ARBOL", .antes = {Parar{kCanalCascada}}},
        }};
}

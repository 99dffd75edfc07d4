// The carved stone of the swamp, close up. The copper from the mine fits its hollow, and the mallet hammers it into a
// medallion. Looked at through the red lenses, the stone shows a hidden code, on every visit.

#include "areas/kit/banda.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

// Five steps, 200 ms each, from copper to medallion.
Pasos forjar() {
    struct Etapa {
        double desde;
        float cobre, medallon;
    };
    constexpr Etapa etapas[] = {{400, 0.8f, 0.3f}, {1100, 0.7f, 0.5f}, {1800, 0.5f, 0.75f}, {2200, 0.3f, 0.9f},
                                {2800, 0, 1}};
    Pasos p{Sonido{"Audio/PicarMuro.wav"}};
    for (const Etapa& e : etapas) {
        p.push_back(Fundir{"cobre", e.cobre, 200, e.desde});
        p.push_back(Fundir{"medallon", e.medallon, 200, e.desde});
    }
    return p;
}

}  // namespace

ESCENA(E313PIEDRA) {
    return {
        .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav", "Audio/PicarMuro.wav"},
        .bloques = {
            // The lenses work anywhere on the stone: everything above passes its touches on to here. They hide only a
            // band of an earlier touch, so a refusal of the same touch stays.
            Zona{.nombre = "lentes", .sobre = "fondo",
                 .alTocar = {Si{conItem(item::lentesRojas),
                                {Si{bandaMostrada("A"), {OcultarBanda{"A"}}}, Sonido{kSonidoItem}, Fundir{"clave", 1, 1000},
                                 CerrarBarra{}}}}},
            Imagen{.nombre = "cobre", .archivo = "Graficos/e313cobre.png", .w = 99, .h = 66, .x = 245.12, .y = 138.62,
                   .mostrar = es("cobrec", 1) && es("cobref", 0)},
            Imagen{.nombre = "medallon", .archivo = "Graficos/e313medallon.png", .w = 134, .h = 53, .x = 245.25,
                   .y = 144.625, .mostrar = es("cobref", 1)},
            Imagen{.nombre = "clave", .archivo = "Graficos/e313clave.png", .w = 125, .h = 45, .x = 240.12, .y = 230.75,
                   .mostrar = nunca()},
            Banda{.nombre = "A", .clave = "t313a", .opacidad = 0.7f},
            // The mallet on the set copper; anything else there does nothing.
            Objetivo{.nombre = "martillar", .sobre = "cobre", .hecho = "cobref", .item = item::maza, .exito = forjar(),
                     .uso = Uso::guarda},
            // Answers as soon as it begins to show, and vanishes at once.
            Recoger{.sobre = "medallon", .bandera = "medallonct", .item = item::medallonCobre, .fundido = 0},
            // The lenses here are refused too, with the code shown below: their refusal is this touch's own band, so
            // it starts afresh even over one still showing, and the lenses leave it be.
            Objetivo{.nombre = "hueco", .zona = esquina(100, 100, 280, 200), .hecho = "cobrec", .item = item::cobre,
                     .exito = {Vivo{"hueco", false}, Sonido{"Audio/ColocarMetal.wav"}, Fundir{"cobre", 1, 200}},
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {{.items = {item::lentesRojas}, .pasos = {OcultarBanda{"A"}, MostrarBanda{"A"}}}}},
            AlEntrar{{Si{no(es("cobrec", 0)), {Vivo{"hueco", false}}}}},
            Atras{.destino = "E313PANTANO"},
        }};
}

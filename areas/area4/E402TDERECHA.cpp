// The twin temples: the sun door on the left and the moon door on the right, each shut by a stone slab that sinks
// into the ground the first time the temple is seen after its disc was set in the socket; thick red roots that only
// the shears cut.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E402TDERECHA) {
    constexpr const char* kMover = "Audio/MoverPiedra.wav";
    return {
        .sonidos = {kSonidoItem, kMover},
        .bloques = {
            Imagen{.nombre = "losaSol", .archivo = "Graficos/e402pi.png", .w = 71, .h = 129, .x = 245.75, .y = 150,
                   .mostrar = no(es("solc", 1) && es("animarsol", 1))},
            Imagen{.nombre = "losaLuna", .archivo = "Graficos/e402pd.png", .w = 73, .h = 170, .x = 410.5, .y = 161.5,
                   .mostrar = no(es("lunac", 1) && es("animarluna", 1))},
            // The ground in front of the doors, drawn over the slabs so that a sinking slab goes out of sight.
            Imagen{.nombre = "sueloSol", .archivo = "Graficos/e402cpi.jpg", .w = 86, .h = 141, .x = 248, .y = 281.5},
            Imagen{.nombre = "sueloLuna", .archivo = "Graficos/e402cpd.jpg", .w = 115, .h = 107, .x = 399.5,
                   .y = 298.5},
            Imagen{.nombre = "raices", .archivo = "Graficos/e402raices.png", .w = 85, .h = 99, .x = 104, .y = 129.75,
                   .mostrar = no(es("raicest", 1))},
            UnaVez{.cuando = es("solc", 1), .bandera = "animarsol",
                   .pasos = {Mover{.objeto = "losaSol", .y = 280, .ms = 2000}, Sonido{kMover}}},
            UnaVez{.cuando = es("lunac", 1), .bandera = "animarluna",
                   .pasos = {Mover{.objeto = "losaLuna", .y = 333, .ms = 2500}, Sonido{kMover}}},
            Banda{.nombre = "A", .clave = "t402a"},
            Banda{.nombre = "B", .clave = "t402b"},
            Banda{.nombre = "C", .clave = "t102a"},
            // The doors lead on while their slab still sinks.
            Zona{.nombre = "puertaSol", .zona = esquina(167, 19, 165, 225),
                 .alTocar = {Si{es("solc", 1), {Ir{"E405INTERIORI"}}, {Si{es("solc", 0), {Ir{"E403PSOL"}}}}}}},
            Zona{.nombre = "puertaLuna", .zona = esquina(332, 34, 148, 229),
                 .alTocar = {Si{es("lunac", 1), {Ir{"E406INTERIORD"}}, {Si{es("lunac", 0), {Ir{"E404PLUNA"}}}}}}},
            // The shears serve twice: they stay for the altar grate of the sunken temple until it is cut.
            Objetivo{.nombre = "cortar", .sobre = "raices", .hecho = "raicest", .item = item::cizalla,
                     .exito = {OcultarBanda{"A"}, Fundir{"raices", 0, 200}, Sonido{kSonidoItem},
                               Si{es("cofresa", 1), {Remover{}}, {CerrarBarra{}}}, Agregar{item::raices},
                               MostrarBanda{"C"}},
                     .uso = Uso::enPasos,
                     .rechazo = {MostrarBanda{"A"}},
                     .otras = {Respuesta{{1}, {MostrarBanda{"B"}}}}},
            Atras{.destino = "E401TEMPLOS"},
        }};
}

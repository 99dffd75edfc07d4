/*
 * Turns a grid of pipe tiles into scene blocks: a picture and a touch zone per tile, the marks,
 * and a closing block for the solved state. The tiles' touch handlers share one table of angles,
 * which lives as long as the blocks that hold it. A touch turns its tile a quarter, writes the new
 * angle to the table and to the picture, then tests the whole grid. When all cells fit, the flag
 * is set and the change of screen follows.
 */
#include "areas/kit/tuberias.h"

#include <memory>
#include <utility>

#include "areas/kit/escena.h"
#include "areas/kit/resuelta.h"
#include "engine/Log.h"

namespace selva::kit {

namespace {

constexpr const char* kGiro = "Audio/ColocarMetal.wav";

const char* archivo(Tubo t) {
    switch (t) {
        case Tubo::te: return "Graficos/e509tubot.png";
        case Tubo::recto: return "Graficos/e509tubo.png";
        case Tubo::codo: return "Graficos/e509codo.png";
        case Tubo::cruz: return "Graficos/e509cruz.png";
        case Tubo::ninguno: break;
    }
    return "";
}

// Names count from 1: row 0, column 2 gives "tubo13". One digit for each index keeps them
// distinct.
std::string nombre(std::size_t fila, std::size_t col) {
    return "tubo" + std::to_string(fila + 1) + std::to_string(col + 1);
}

// A straight pipe looks the same after half a turn, so one that needs 90 also fits at 270. A cross
// or an empty cell fits at any angle; the others need the exact value, so necesita must lie within
// 0 to 359.
bool bien(const Celda& c, int angulo) {
    switch (c.tubo) {
        case Tubo::ninguno:
        case Tubo::cruz: return true;
        case Tubo::recto: return angulo % 180 == c.necesita % 180;
        default: return angulo == c.necesita;
    }
}

// What one visit knows: the angle of every cell.
struct Giros {
    std::array<std::array<int, 5>, 4> angulos{};
};

// Takes the grid and its angles, unlike the kit's resuelta, which takes a Resuelta and builds a
// block.
bool resuelta(const Rejilla& r, const Giros& g) {
    for (std::size_t f = 0; f < r.filas.size(); ++f)
        for (std::size_t c = 0; c < r.filas[f].size(); ++c)
            if (!bien(r.filas[f][c], g.angulos[f][c])) return false;
    return true;
}

}  // namespace

std::vector<Bloque> tuberias(const Rejilla& rejilla) {
    auto giros = std::make_shared<Giros>();
    // Copied because the handlers use the grid long after this call, when the caller's may be
    // gone.
    auto r = std::make_shared<const Rejilla>(rejilla);
    std::vector<Bloque> bloques;
    for (std::size_t f = 0; f < r->filas.size(); ++f)
        for (std::size_t c = 0; c < r->filas[f].size(); ++c) {
            const Celda& celda = r->filas[f][c];
            giros->angulos[f][c] = celda.inicio;
            if (celda.tubo == Tubo::ninguno) continue;
            const std::string n = nombre(f, c);
            bloques.push_back(Imagen{.nombre = n,
                                     .archivo = archivo(celda.tubo),
                                     .w = 70,
                                     .h = 70,
                                     .x = 103.f + 69.f * static_cast<float>(c),
                                     .y = 24.f + 69.f * static_cast<float>(f),
                                     .rotacion = static_cast<float>(celda.inicio)});
            auto girar = [r, giros, f, c, n](Escena& e) {
                e.sonar(kGiro);
                int& a = giros->angulos[f][c];
                // Wraps at a full turn: 270 + 90 becomes 0, which keeps the angle comparable with
                // necesita.
                a = (a + 90) % 360;
                e.objeto(n)->rotation = static_cast<float>(a);
                eng::log(std::to_string(a));
                // Tested only after a turn, so a grid that starts out fitting is not won until a
                // tile is touched.
                if (!resuelta(*r, *giros)) return;
                e.sonar(kSonidoItem);
                e.ejecutar(Pasos{Fijar{r->bandera}, Esperar{500, {Ir{r->destino}}}});
            };
            bloques.push_back(Zona{.nombre = n + ".girar", .sobre = n, .alTocar = {Hacer{girar}}});
        }
    for (std::size_t i = 0; i < r->marcas.size(); ++i)
        bloques.push_back(Imagen{.nombre = "marca" + std::to_string(i + 1),
                                 .archivo = "Graficos/e509azul.png",
                                 .w = 29,
                                 .h = 19,
                                 .x = r->marcas[i].x,
                                 .y = r->marcas[i].y});
    // Entered again once the water runs: every tile at the angle it needs, and none turns any more.
    Resuelta hecha{.bandera = r->bandera};
    for (std::size_t f = 0; f < r->filas.size(); ++f)
        for (std::size_t c = 0; c < r->filas[f].size(); ++c) {
            const Celda& celda = r->filas[f][c];
            if (celda.tubo == Tubo::ninguno) continue;
            // A cross fits at any angle and keeps its starting one.
            if (celda.tubo != Tubo::cruz)
                hecha.fin.push_back({.objeto = nombre(f, c), .rotacion = static_cast<float>(celda.necesita)});
            // Must match the zone's name given above, since it is the zone, not the picture, that
            // takes the touch.
            hecha.piezas.push_back(nombre(f, c) + ".girar");
        }
    // Added last, because it looks up the pictures and zones by name and they must exist by then.
    bloques.push_back(resuelta(std::move(hecha)));
    return bloques;
}

}  // namespace selva::kit

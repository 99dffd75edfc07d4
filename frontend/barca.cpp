/*
 * Places the boat picture and hands it to `mecer`, which tilts it and keeps it rocking.
 */
#include "frontend/barca.h"

namespace selva::frente {

eng::ImagePtr barca(eng::Screen& s, float x, float y, float escala, bool espejo, const Vaiven& vaiven) {
    auto b = s.image("Graficos/e000bote.png", 186, 114, x, y);
    // The negative sign mirrors; the size stays `escala`.
    b->xScale = espejo ? -escala : escala;
    b->yScale = escala;
    mecer(s, b, vaiven);
    return b;
}

}  // namespace selva::frente

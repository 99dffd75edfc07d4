/*
 * Packs a finished task's end state into a block that tests the flag when it runs, not when
 * resuelta is called, so one block list serves both solved and unsolved visits.
 */
#include "areas/kit/resuelta.h"

#include <utility>

#include "areas/kit/escena.h"
#include "engine/Context.h"
#include "shell/EstadoJuego.h"

namespace selva::kit {

Bloque resuelta(Resuelta r) {
    return Codigo{[r = std::move(r)](Escena& e) {
        if (!estado().es(r.bandera, 1)) return;
        for (const Final& f : r.fin) {
            auto o = e.objeto(f.objeto);
            if (!o) continue;
            // Nothing of the build's own (a fade-in) may move it away again.
            eng::Context::cancelTweens(*o);
            if (f.x) o->x = *f.x;
            if (f.y) o->y = *f.y;
            if (f.rotacion) o->rotation = *f.rotacion;
            if (f.alpha) o->alpha = *f.alpha;
        }
        // Runs for names in piezas even when they have no entry in fin.
        for (const auto& p : r.piezas) e.vivo(p, false);
        e.ejecutar(r.ademas);
    }};
}

}  // namespace selva::kit

/*
 * Sets up an emitter from a table of kinds. Order matters: attach refers to emitter and kind by
 * name, so both are made before it, and starting comes last.
 */
#include "areas/kit/particulas.h"

namespace selva::kit {

void emisor(eng::Context& ctx, eng::Group& grupo, const std::string& nombre, const eng::EmitterOptions& o,
            const std::vector<Emision>& tabla, bool arrancar) {
    ctx.emitter(nombre, grupo, o);
    auto& p = eng::particles();
    for (const Emision& e : tabla) {
        p.defineType(e.nombre, e.tipo);
        p.attach(nombre, e.nombre, e.tasa, e.duracion, e.retraso);
    }
    if (arrancar) p.start(nombre);  // (and the per-frame update)
}

}  // namespace selva::kit

/*
 * Resolves a leader and its followers by name once, then swings them in an endless chain of
 * tweens. One shared record travels inside the leader's completion callback, which starts the
 * opposite swing. Followers' tweens carry no callback, so the leader alone sets the pace.
 */
#include "areas/kit/balanceo.h"

#include <memory>
#include <utility>

#include "areas/kit/escena.h"
#include "engine/Log.h"

namespace selva::kit {

namespace {

struct Vaivenes {
    Escena* escena = nullptr;
    Balanceo def;
    eng::DisplayObjectPtr lider;
    std::vector<eng::DisplayObjectPtr> otros;  // in the order of def.siguen
};

void oscilar(const std::shared_ptr<Vaivenes>& v, bool ida) {
    const Balanceo& b = v->def;
    const double pausa = ida ? b.pausaIda : b.pausaVuelta;
    eng::Screen& s = v->escena->pantalla();
    for (std::size_t i = 0; i < b.siguen.size(); ++i) {
        const Acompanante& a = b.siguen[i];
        eng::TweenOptions o;
        // Nothing waits for a follower: with its 2500 against the leader's 2000, it is still
        // moving when the next swing's tween is made.
        o.time = a.ms > 0 ? a.ms : b.ms;
        o.delay = pausa;
        s.to(v->otros[i], {{a.propiedad, ida ? a.ida : a.vuelta}}, o);
    }
    eng::TweenOptions o;
    o.time = b.ms;
    o.delay = pausa;
    // The screen owns the tweens: the chain ends with it.
    o.onComplete = [v, ida] { oscilar(v, !ida); };
    s.to(v->lider, {{eng::Prop::rotation, ida ? b.hasta : b.desde}}, o);
}

}  // namespace

Bloque balanceo(Balanceo b) {
    return Codigo{[b = std::move(b)](Escena& e) {
        auto v = std::make_shared<Vaivenes>();
        v->escena = &e;
        v->def = b;
        v->lider = e.objeto(b.objeto);
        if (!v->lider) {
            eng::log(e.id() + ": no object named " + b.objeto);
            return;
        }
        // oscilar pairs otros[i] with siguen[i], so a missing follower stops the whole block
        // instead of being skipped, and nothing swings.
        for (const auto& a : b.siguen) {
            auto o = e.objeto(a.objeto);
            if (!o) {
                eng::log(e.id() + ": no object named " + a.objeto);
                return;
            }
            v->otros.push_back(o);
        }
        oscilar(v, true);
    }};
}

}  // namespace selva::kit

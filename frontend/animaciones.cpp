/*
 * Endless motions are built from single tweens: each step starts one tween, whose completion calls
 * the same step with the opposite target. The public functions set the starting value and begin
 * the chain.
 */
#include "frontend/animaciones.h"

#include <memory>

namespace selva::frente {

namespace {

// The chained steps hold the object weakly: once it has left the display nothing is restarted.
using Debil = std::weak_ptr<eng::DisplayObject>;

// `alfa` is the target, 0 or 1, and picks the duration. With 1500 and 1000, as on the title, a
// full pulse takes 2500 ms.
void paso(eng::Context& c, const Debil& d, float alfa, double bajarMs, double subirMs) {
    auto o = d.lock();
    if (!o || o->removed()) return;
    eng::TweenOptions t;
    t.time = alfa == 0 ? bajarMs : subirMs;
    t.onComplete = [&c, d, alfa, bajarMs, subirMs] { paso(c, d, alfa == 0 ? 1.f : 0.f, bajarMs, subirMs); };
    c.to(o, {{eng::Prop::alpha, alfa}}, t);
}

// The delay is the wait at the angle being left. For {-2, 3, 100, 50, 2000} one full rocking takes
// 100 + 2000 + 50 + 2000 = 4150 ms.
void girar(eng::Context& c, const Debil& d, const Vaiven& v, bool haciaB) {
    auto o = d.lock();
    if (!o || o->removed()) return;
    eng::TweenOptions t;
    t.time = v.giroMs;
    t.delay = haciaB ? v.esperaA : v.esperaB;
    t.onComplete = [&c, d, v, haciaB] { girar(c, d, v, !haciaB); };
    c.to(o, {{eng::Prop::rotation, haciaB ? v.b : v.a}}, t);
}

}  // namespace

void pulsar(eng::Context& c, const eng::DisplayObjectPtr& o, double bajarMs, double subirMs) {
    o->alpha = 1;
    paso(c, o, 0, bajarMs, subirMs);
}

void mecer(eng::Context& c, const eng::DisplayObjectPtr& o, Vaiven v) {
    o->rotation = v.a;
    girar(c, o, v, true);
}

// Nothing restores the object afterwards: it stays in its group, enlarged and at alpha 0.
void desvanecerCreciendo(eng::Context& c, const eng::DisplayObjectPtr& o) {
    eng::TweenOptions t;
    t.time = 300;
    c.to(o, {{eng::Prop::alpha, 0}, {eng::Prop::xScale, 1.5f}, {eng::Prop::yScale, 1.5f}}, t);
}

}  // namespace selva::frente

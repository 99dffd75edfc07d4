#pragma once
// Conditions on the state record, read when a scene is built or when a touch asks.
//
// A saved value comes back from the save file as text, and one may be missing or not a number at all: such a value
// is neither 0 nor 1. So `es("ramasc", 1)` and `es("ramasc", 0)` can both be false, and `no(es("ramasc", 1))` is not
// the same as `es("ramasc", 0)`. A scene that draws one picture for 0 and another for 1 draws neither for a broken
// value.

#include <functional>
#include <string>
#include <utility>

namespace selva::kit {

class Escena;

class Cond {
public:
    // Always true.
    Cond() = default;
    explicit Cond(std::function<bool(const Escena&)> f) : f_(std::move(f)) {}
    bool operator()(const Escena& e) const { return !f_ || f_(e); }

private:
    std::function<bool(const Escena&)> f_;
};

Cond siempre();
Cond nunca();
// The value converted to a number equals v.
Cond es(std::string nombre, double v);
// The selected item of the inventory bar is n (0: none).
Cond conItem(int n);
Cond no(Cond c);
Cond operator&&(Cond a, Cond b);
Cond operator||(Cond a, Cond b);

}  // namespace selva::kit

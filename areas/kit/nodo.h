#pragma once
// The kit's own record of a named block of a built scene (internal to the kit).

#include <optional>
#include <string>
#include <vector>

#include "areas/kit/bloques.h"
#include "areas/kit/escena.h"
#include "engine/Display.h"

namespace selva::kit {

// One visitor made of lambdas, one for each kind of block or step.
template <class... F>
struct Casos : F... {
    using F::operator()...;
};
template <class... F>
Casos(F...) -> Casos<F...>;

struct Escena::Nodo {
    struct Parte {
        eng::DisplayObjectPtr obj;
        float plena;  // its opacity when shown
    };
    std::string nombre;
    std::vector<Parte> partes;
    // What takes the touches of the node: its first part, or a rectangle of its own figures.
    eng::DisplayObjectPtr toque;
    // A touch rectangle answers only while this picture is shown.
    eng::DisplayObject* vista = nullptr;
    bool vivo = true;
    bool hotspot = false;  // dead: passed over by touches
    std::vector<eng::TouchHandler> manejadores;
    std::optional<Banda> banda;
    eng::Handle pendiente;  // a band's delayed showing
};

struct Escena::DialVivo {
    Dial def;
    Nodo* dial = nullptr;
    Nodo* reflejado = nullptr;
    int angulo = 0;
};

}  // namespace selva::kit

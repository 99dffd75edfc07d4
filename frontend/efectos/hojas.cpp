/*
 * Turns each requested leaf kind into a particle type and hangs it on one shared emitter. A kind
 * is first looked up for its name, picture and weight, and the remaining settings are common to
 * all three. The emitter starts only after the kinds are attached.
 */
#include "frontend/efectos/hojas.h"

#include <string>

namespace selva::efectos {

namespace {

struct Clase {
    const char* nombre;
    const char* dibujo;
    float peso;  // times 980 units/s² of downward pull
};

// hojas3 leaves the switch and is answered by the last return, so every path yields a full record.
Clase clase(Hoja h) {
    switch (h) {
        case Hoja::hojas: return {"hojas", "Graficos/efhoja2.png", 0.04f};
        case Hoja::hojas2: return {"hojas2", "Graficos/efhoja1.png", 0.009f};
        case Hoja::hojas3: break;
    }
    return {"hojas3", "Graficos/efhoja3.png", 0.01f};
}

// Only the picture and the weight differ between kinds. A weight of 0.04 pulls at 39.2 units/s²,
// one of 0.009 at 8.82, so "hojas" falls fastest.
eng::ParticleType hoja(const Clase& k) {
    return {.pictures = {k.dibujo},
            .width = 50,
            .height = 50,
            .blend = eng::Blend::normal,
            .speed = 5,
            .speedVariation = 10,
            .weight = k.peso,
            .spread = 15,
            .rotation = 1,  // a whole angle from 1° to 360°, turned by the heading
            .rotationVariation = 359,
            .wholeRotation = true,
            .rotationAddsHeading = true,
            .turnSpeed = 20,
            .alpha = 0.5f,
            .fadeInSpeed = 0.2f,
            .fadeOutSpeed = 0.2f,
            .fadeOutDelay = 9000,
            .scale = 0.3f,
            .scaleVariation = 0.1f,
            .lifetime = 15000,
            .killOutsideScreen = false};  // a leaf blown off the edge may drift back
}

}  // namespace

eng::EmitterPtr hojas(eng::Context& c, eng::Group& capa, const std::vector<Hoja>& tipos) {
    const std::string nombre = "EHOJAS";
    eng::EmitterOptions o{.x = 240,
                          .y = 20,
                          .heading = 180,  // straight down
                          .loop = true,
                          .shape = eng::EmissionShape::line,  // across the heading: x -240 to 720
                          .radius = 480,
                          .showMarker = false};
    auto emisor = c.emitter(nombre, capa, o);
    auto& p = eng::particles();
    for (Hoja h : tipos) {
        const Clase k = clase(h);
        p.defineType(k.nombre, hoja(k));
        // The emitter finds the type by this name, so it must equal the one just defined.
        p.attach(nombre, k.nombre, 0.3f, 99999, 0);
    }
    p.start(nombre);
    return emisor;
}

}  // namespace selva::efectos

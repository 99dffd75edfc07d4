#include "frontend/efectos/hojas.h"

#include <string>

namespace selva::efectos {

namespace {

struct Clase {
    const char* nombre;
    const char* dibujo;
    float peso;  // times 980 units/s² of downward pull
};

Clase clase(Hoja h) {
    switch (h) {
        case Hoja::hojas: return {"hojas", "Graficos/efhoja2.png", 0.04f};
        case Hoja::hojas2: return {"hojas2", "Graficos/efhoja1.png", 0.009f};
        case Hoja::hojas3: break;
    }
    return {"hojas3", "Graficos/efhoja3.png", 0.01f};
}

eng::ParticleType hoja(const Clase& k) {
    eng::ParticleType t;
    t.pictures = {k.dibujo};
    t.width = 50;
    t.height = 50;
    t.blend = eng::Blend::normal;
    t.speed = 5;
    t.speedVariation = 10;
    t.weight = k.peso;
    t.spread = 15;
    t.rotation = 1;  // a whole angle from 1° to 360°, turned by the heading
    t.rotationVariation = 359;
    t.wholeRotation = true;
    t.rotationAddsHeading = true;
    t.turnSpeed = 20;
    t.alpha = 0.5f;
    t.fadeInSpeed = 0.2f;
    t.fadeOutSpeed = 0.2f;
    t.fadeOutDelay = 9000;
    t.scale = 0.3f;
    t.scaleVariation = 0.1f;
    t.lifetime = 15000;
    t.killOutsideScreen = false;  // a leaf blown off the edge may drift back
    return t;
}

}  // namespace

eng::EmitterPtr hojas(eng::Context& c, eng::Group& capa, const std::vector<Hoja>& tipos) {
    const std::string nombre = "EHOJAS";
    eng::EmitterOptions o;
    o.x = 240;
    o.y = 20;
    o.heading = 180;  // straight down
    o.loop = true;
    o.shape = eng::EmissionShape::line;  // across the heading: x -240 to 720
    o.radius = 480;
    o.showMarker = false;
    auto emisor = c.emitter(nombre, capa, o);
    auto& p = eng::particles();
    for (Hoja h : tipos) {
        const Clase k = clase(h);
        p.defineType(k.nombre, hoja(k));
        p.attach(nombre, k.nombre, 0.3f, 99999, 0);
    }
    p.start(nombre);
    return emisor;
}

}  // namespace selva::efectos

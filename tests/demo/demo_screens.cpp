// Demonstration screens of the engine: two screens, a pop-up, a hotspot, a transition, an emitter, a timer, a loop
// and a native alert, driven end to end by the scripts beside this file.

#include "engine/Engine.h"

namespace {

// The emitter "motas" and the particle type "mota" are tied together by name alone: attach() joins
// them at the given rate, and start() comes last, once both exist.
void motes(eng::Screen& s, float rate) {
    eng::ParticleType t;
    t.pictures = {"Graficos/demo_mota.png"};
    t.width = t.height = 20;
    t.blend = eng::Blend::additive;
    t.speed = 5;
    t.speedVariation = 10;
    t.speedChange = -10;
    t.weight = -0.08f;
    t.spread = 200;
    t.rotation = 90;
    t.rotationVariation = 90;
    t.alphaVariation = 0.3f;
    t.alpha = 0;
    t.fadeInSpeed = 3;
    t.fadeOutSpeed = 0.5f;
    t.fadeOutDelay = 8000;
    t.scale = 0.4f;
    t.scaleVariation = 0.6f;
    t.lifetime = 10000;
    t.killOutsideScreen = true;
    s.emitter("motas", s.group(), {.x = 240, .y = 160, .loop = true, .shape = eng::EmissionShape::disc, .radius = 500});
    eng::particles().defineType("mota", t);
    eng::particles().attach("motas", "mota", rate, 99999, 0);
    eng::particles().start("motas");
}

}  // namespace

ENG_SCREEN(DEMO1) {
    // DEMO2 leads back here, and motes() registers the same fixed names on each entry, so whatever
    // particles are left go first.
    eng::particles().cleanUp();
    s.image("Graficos/demo_fondo.jpg", 568, 384, 240, 160);
    motes(s, 30);
    s.text({.text = "Demo one", .font = "DejaVu Sans", .size = 28, .color = {255, 240, 200, 255}}, 240, 40);
    auto ready = s.text({.text = "Ready", .font = "DejaVu Sans", .size = 22, .width = 200, .align = eng::Align::center},
                        240, 280);
    ready->alpha = 0;
    // The text starts at alpha 0, begins to fade in after 1000 ms and is fully visible at about
    // 1300 ms.
    s.after(1000, [&s, ready] { s.to(ready, {{eng::Prop::alpha, 1}}, {.time = 300}); });
    s.play(s.loadSound("Audio/demo_agua.wav"), {.channel = 16, .loops = -1});
    auto door = s.rect(100, 80, 380, 200);
    // Nothing is drawn for the door, but hitTestable keeps the rectangle open to touches over the
    // background picture.
    door->visible = false;
    door->hitTestable = true;
    door->onTouch([&s](eng::TouchEvent& e) {
        // The earlier phases are claimed without acting, so the screen changes on release and a
        // single touch cannot start the change twice.
        if (e.phase != eng::Phase::ended) return true;
        s.play(s.loadSound("Audio/demo_puerta.wav"));
        eng::particles().cleanUp();
        eng::scenes().gotoScene("DEMO2", "moveFromRight");
        return true;
    });
}

ENG_SCREEN(DEMO2) {
    s.image("Graficos/demo_sala.jpg", 568, 384, 240, 160);
    auto note = s.image("Graficos/demo_nota.png", 60, 60, 100, 100);
    note->onTouch([](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::ended) eng::scenes().showPopup("DEMOPOP");
        return true;
    });
    auto ask = s.image("Graficos/demo_pregunta.png", 60, 60, 380, 100);
    ask->onTouch([](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::ended)
            eng::showAlert("Question", "Go back?", {"Stay", "Back"}, [](int k) {
                eng::log("alert answered " + std::to_string(k));
                // Answers count from 1 in the order of the labels: 1 is "Stay", 2 is "Back". Any
                // answer but 2 leaves DEMO2 showing.
                if (k == 2) eng::scenes().gotoScene("DEMO1", "crossfade");
            });
        return true;
    });
    auto back = s.image("Graficos/demo_atras.png", 58, 58);
    // With the top left corner as reference, (30, 200) places the corner, not the centre: the
    // button covers x 30 to 88 and y 200 to 258.
    back->setReferencePoint(eng::RefPoint::topLeft);
    back->setPosition(30, 200);
    back->onTouch([](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::ended) eng::scenes().gotoScene("DEMO1", "crossfade");
        return true;
    });
    // A shake, as a chain of timer steps.
    auto marker = s.rect(20, 20, 240, 300);
    marker->fill = {200, 60, 60, 255};
    // The script command expect-marker looks the rectangle up by this name.
    marker->name = "marker";
    // Three rounds, 75 ms apart, each setting x to 242, then 238 after 25 ms and 240 after 50 ms.
    // A round is over before the next begins, and since the steps assign fixed places instead of
    // adding offsets, the marker ends exactly at 240, where it was built.
    s.every(75, 3, [&s, marker](int) {
        s.after(0, [marker] { marker->x = 242; });
        s.after(25, [marker] { marker->x = 238; });
        s.after(50, [marker] { marker->x = 240; });
    });
}

ENG_SCREEN(DEMOPOP) {
    s.image("Graficos/demo_papel.png", 300, 200, 240, 160);
    s.text({.text = "A note on paper", .font = "DejaVu Sans", .size = 18, .width = 260, .color = {40, 30, 20, 255}},
           240, 140);
    auto close = s.image("Graficos/demo_cerrar.png", 30, 30, 375, 75);
    close->onTouch([](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::ended) eng::scenes().hidePopup();
        return true;
    });
}

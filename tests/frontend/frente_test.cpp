// The front end running for real, headless: what the scripts cannot see (the audio's volumes and loops, what goes
// on moving after a screen is left, the particles) and the note pop-ups over a stand-in scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "frontend/efectos/hojas.h"
#include "shell/EstadoJuego.h"
#include "shell/config.h"
#include "shell/guardado.h"
#include "shell/hud.h"
#include "shell/traducciones.h"
#include "tests/support/juego.h"

namespace selva {
namespace {

// A scene with a hotspot under the note's paper (it claims its touch and says so on the console), and one with
// only some of the leaf kinds, as a scene of the jungle starts them.
[[maybe_unused]] const bool kEscenaNota = eng::registerScreen("FRENTE_NOTA", [](eng::Screen& s) {
    estado().fijar("escena", "FRENTE_NOTA");
    mostrarhud();
    auto zona = s.rect(200, 120, 240, 160);
    zona->visible = false;
    zona->hitTestable = true;
    zona->onTouch([](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::ended) eng::log("zona tocada");
        return true;
    });
});
[[maybe_unused]] const bool kEscenaHojas = eng::registerScreen("FRENTE_HOJAS", [](eng::Screen& s) {
    eng::particles().cleanUp();
    efectos::hojas(s, s.group(), {efectos::Hoja::hojas, efectos::Hoja::hojas3});
});

class Frente : public prueba::JuegoSinVentana {
protected:
    void SetUp() override {
        JuegoSinVentana::SetUp();
        ASSERT_TRUE(iniciar("en"));
        eng::takeConsoleLines();
    }
    // A tap, and one frame more for what it starts.
    void tocar(float x, float y) {
        JuegoSinVentana::tocar(x, y);
        app->stepFrame();
    }
    // The first object on the stage showing this picture file, or this text.
    template <class T>
    static std::shared_ptr<T> buscar(const eng::DisplayObjectPtr& o, const std::function<bool(const T&)>& es) {
        if (auto t = std::dynamic_pointer_cast<T>(o); t && es(*t)) return t;
        if (auto g = std::dynamic_pointer_cast<eng::Group>(o))
            for (const auto& c : g->children())
                if (auto r = buscar<T>(c, es)) return r;
        return nullptr;
    }
    static eng::ImagePtr imagen(const std::string& archivo) {
        return buscar<eng::Image>(eng::stagePtr(), [&](const eng::Image& i) { return i.file() == archivo; });
    }
    static bool textoALaVista(const char* clave) {
        const std::string s = traducciones::texto(clave);
        return buscar<eng::Text>(eng::stagePtr(),
                                 [&](const eng::Text& t) { return t.text() == s && t.isOnScreen(); }) != nullptr;
    }
};

// ---- Captions in English and Spanish ----

TEST_F(Frente, OnlyALanguageOtherThanEnglishShowsTheMenuCaptionsAndTheOptionsTitle) {
    struct Caso {
        const char* idioma;
        bool rotulos;
    };
    for (Caso c : {Caso{"en", false}, Caso{"es", true}}) {
        SCOPED_TRACE(c.idioma);
        estado().fijar("idioma", c.idioma);
        ir("E000OPCIONES");
        EXPECT_EQ(textoALaVista("opcion"), c.rotulos);
        EXPECT_TRUE(textoALaVista("musica"));
        ir("E000MENU");
        esperar(1300);
        for (const char* clave : {"nuevo", "opciones", "ayuda"}) EXPECT_EQ(textoALaVista(clave), c.rotulos) << clave;
        EXPECT_FALSE(textoALaVista("continuar"));  // the form not offered keeps its caption hidden too
    }
}

// ---- Options ----

TEST_F(Frente, SlidersApplyTheVolumesWhileTheyMoveAndBuildingAppliesNothing) {
    estado().fijar("vmusica", std::string("0.337"));  // as it comes back from the save file
    estado().fijar("vsonido", 0.5);
    ir("E000OPCIONES");
    EXPECT_EQ(estado().texto("vmusica"), "0.337");
    EXPECT_DOUBLE_EQ(eng::audio().volume(kCanalMusica), 0.6);  // the start-up's, untouched by the build
    EXPECT_DOUBLE_EQ(eng::audio().masterVolume(), 0.9);

    // The music knob at 33.7 stands at x 196 + 0.337 x 188; it moves to 25 and then 0, applied at each move.
    const float y = 100;
    fase(eng::Phase::began, 196 + 0.337f * 188, y);
    fase(eng::Phase::moved, 243, y);
    EXPECT_NEAR(estado().numero("vmusica"), 0.25, 1e-6);
    EXPECT_NEAR(eng::audio().volume(kCanalMusica), 0.25, 1e-6);
    fase(eng::Phase::moved, 100, 300);
    EXPECT_DOUBLE_EQ(eng::audio().volume(kCanalMusica), 0);
    fase(eng::Phase::ended, 100, 300);  // over the background
    EXPECT_DOUBLE_EQ(estado().numero("vmusica"), 0);
    EXPECT_DOUBLE_EQ(eng::audio().masterVolume(), 0.9);

    fase(eng::Phase::began, 196 + 0.5f * 188, 150);
    fase(eng::Phase::moved, 337, 150);
    EXPECT_NEAR(eng::audio().masterVolume(), 0.75, 1e-6);
    fase(eng::Phase::ended, 500, 150);  // past the right end
    EXPECT_DOUBLE_EQ(estado().numero("vsonido"), 1);
    EXPECT_DOUBLE_EQ(eng::audio().masterVolume(), 1);
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "E000OPCIONES");
}

// ---- Nothing of a screen goes on once it is left ----

TEST_F(Frente, TheTitlePromptStopsPulsingWhenTheTitleIsLeft) {
    esperar(300);
    ASSERT_EQ(eng::scenes().currentId(), "E000TITULO");
    auto aviso = buscar<eng::Text>(eng::stagePtr(), [](const eng::Text& t) { return t.name == "aviso"; });
    ASSERT_TRUE(aviso);
    // Built with the title at start-up: at its faintest 1500 ms later, back at full opacity 1000 ms after that.
    esperar(1200);
    EXPECT_LT(aviso->alpha, 0.05f);
    esperar(1000);
    EXPECT_GT(aviso->alpha, 0.95f);
    tocar(240, 160);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "E000MENU");
    EXPECT_TRUE(aviso->removed());
    const float alfa = aviso->alpha;
    esperar(3000);
    EXPECT_EQ(aviso->alpha, alfa);
}

TEST_F(Frente, LeavingTheMenuEndsItsSlideInsAndItsLeaves) {
    ir("E000MENU");
    esperar(4000);
    // One leaf of each of the three kinds about 3.3 s after the start.
    EXPECT_EQ(eng::particles().liveParticles(), 3u);
    ir("E000OPCIONES");
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
    eng::scenes().gotoScene("E000MENU");
    eng::scenes().endEvent();
    app->stepFrame();
    auto logo = imagen("Graficos/e000logo.png");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->y, -200);
    // Left while the slide-ins still wait for their start: none of them runs afterwards.
    eng::scenes().gotoScene("E000CREDITOS");
    eng::scenes().endEvent();
    esperar(600);
    EXPECT_TRUE(logo->removed());
    esperar(5000);
    EXPECT_EQ(logo->y, -200);
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
    EXPECT_FALSE(eng::particles().emitter("EHOJAS"));
}

TEST_F(Frente, TheMenusButtonsClearTheLeavesAtTheTouch) {
    ir("E000MENU");
    esperar(4000);
    ASSERT_GT(eng::particles().liveParticles(), 0u);
    tocar(411, 207);  // options
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
    EXPECT_FALSE(eng::particles().updating());
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "E000OPCIONES");
}

TEST_F(Frente, TheLeavesCanBeStartedWithSomeOfTheirKinds) {
    ir("FRENTE_HOJAS");
    esperar(2400);
    EXPECT_EQ(eng::particles().liveParticles(), 0u);
    esperar(1000);
    EXPECT_EQ(eng::particles().liveParticles(), 2u);
}

// ---- The opening story's shore ----

TEST_F(Frente, ThePondLoopPlaysOnlyWhileTheShoreIsShown) {
    constexpr int kEstanque = 17;
    ir("EINTROA");
    EXPECT_TRUE(eng::audio().isPlaying(kEstanque));
    EXPECT_EQ(eng::audio().channel(kEstanque).file, "Audio/SonidoEstanque.wav");
    EXPECT_EQ(eng::audio().channel(kEstanque).loops, -1);
    tocar(240, 160);
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "EINTROB");
    EXPECT_FALSE(eng::audio().isPlaying(kEstanque));

    // Continued from the menu, with the heads-up display shown; left by the display's menu button.
    estado().fijar("escena", "EINTROA");
    ir("E000MENU");
    esperar(1300);
    tocar(392, 155);
    esperar(600);
    ASSERT_EQ(eng::scenes().currentId(), "EINTROA");
    EXPECT_TRUE(hudVisible());
    EXPECT_TRUE(eng::audio().isPlaying(kEstanque));
    tocar(446, 291);
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "E000MENU");
    EXPECT_FALSE(eng::audio().isPlaying(kEstanque));
}

TEST_F(Frente, TheBoatsRockBetweenTheirAngles) {
    ir("EINTROB");
    auto bote = imagen("Graficos/e000bote.png");
    ASSERT_TRUE(bote);
    float menor = 90, mayor = -90;
    for (int i = 0; i < 300; ++i) {  // ten seconds
        app->stepFrame();
        menor = std::min(menor, bote->rotation);
        mayor = std::max(mayor, bote->rotation);
    }
    EXPECT_FLOAT_EQ(menor, -1);
    EXPECT_FLOAT_EQ(mayor, 2);
}

// ---- The template ----

TEST_F(Frente, TheTemplatesExitToAScreenThatDoesNotExistLeavesTheRainFalling) {
    ir("E000MODELO");
    esperar(1000);
    EXPECT_GT(eng::particles().liveParticles(), 20u);
    tocar(200, 100);
    EXPECT_TRUE(consolaTiene("E002ARBOL"));
    esperar(600);
    EXPECT_EQ(eng::scenes().currentId(), "E000MODELO");
    EXPECT_GT(eng::particles().liveParticles(), 20u);
}

// ---- Note pop-ups ----

TEST_F(Frente, ANoteTakesTheTouchesOnItsPaperAndClosesByItsButton) {
    ir("FRENTE_NOTA");
    const std::string antes = textoGuardado(estado());
    for (const char* nota : {"POP03", "POP03", "POP08"}) {
        SCOPED_TRACE(nota);
        eng::scenes().showPopup(nota);
        app->stepFrame();
        ASSERT_EQ(eng::scenes().popupId(), nota);
        ASSERT_TRUE(imagen("Graficos/popfondo.jpg"));
        tocar(240, 160);  // on the paper, over the scene's hotspot
        EXPECT_FALSE(consolaTiene("zona tocada"));
        tocar(446, 39);
        EXPECT_EQ(eng::scenes().popupId(), "");
        EXPECT_FALSE(imagen("Graficos/popfondo.jpg"));
        EXPECT_EQ(eng::scenes().currentId(), "FRENTE_NOTA");
    }
    tocar(240, 160);
    EXPECT_TRUE(consolaTiene("zona tocada"));
    EXPECT_EQ(textoGuardado(estado()), antes);
}

TEST_F(Frente, AChangeOfScreenClosesAnOpenNote) {
    ir("FRENTE_NOTA");
    eng::scenes().showPopup("POP01");
    app->stepFrame();
    auto papel = imagen("Graficos/popfondo.jpg");
    ASSERT_TRUE(papel);
    eng::scenes().gotoScene("E000MENU", "downFlip");
    eng::scenes().endEvent();
    esperar(600);
    EXPECT_EQ(eng::scenes().popupId(), "");
    EXPECT_TRUE(papel->removed());
    EXPECT_FALSE(imagen("Graficos/popfondo.jpg"));
}

}  // namespace
}  // namespace selva

/*
 * Drives the controls with injected touches at fixed stage coordinates and checks their values,
 * callbacks and drawn pixels. Each injected phase is followed by a frame so that it is handled
 * before the next, while waitMs lets flings, sequences and transitions run. The mask tests take a
 * screenshot, load it again and read single pixels.
 */
#include <SDL.h>

#include <cmath>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

using Controls = Headless;

TEST_F(Controls, SliderHoldsItsTouchAndOnlyTouchesCallOnChange) {
    std::vector<float> changes;
    auto sl = game().slider(stage(), {.width = 200, .value = 60, .onChange = [&](float v) { changes.push_back(v); }});
    sl->setPosition(240, 160);  // the track runs from x 140 to 340
    int below = 0;
    // Covers the whole stage behind the slider and counts touches that reach it; a touch the
    // slider lost would show up here.
    auto under = game().rect(480, 320, 240, 160);
    under->toBack();
    under->onTouch([&](TouchEvent&) {
        ++below;
        return true;
    });
    sl->setValue(25);
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(sl->value(), 25);
    app->injectTouch(Phase::began, 190, 160);  // on the knob (value 25 = x 190)
    frames(1);
    // x = 140 + 2 * value, so 290 gives 75. At 500 the formula would give 180, which is clamped to
    // 100.
    app->injectTouch(Phase::moved, 290, 100);  // off the slider: it holds the touch
    frames(1);
    app->injectTouch(Phase::moved, 500, 100);  // past its end
    frames(1);
    app->injectTouch(Phase::ended, 500, 100);
    frames(1);
    // Neither the press on the knob nor the release changes the value, so neither adds a call.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[0], 75);
    EXPECT_FLOAT_EQ(changes[1], 100);
    EXPECT_EQ(below, 0);
}

TEST_F(Controls, TextButtonFiresOnReleaseInsideOnly) {
    int released = 0;
    auto b = game().textButton(stage(), {.label = "OK", .font = "DejaVu Sans", .onRelease = [&] { ++released; }});
    b->setPosition(240, 160);
    tap(240, 160);
    EXPECT_EQ(released, 1);
    app->injectTouch(Phase::began, 240, 160);
    frames(1);
    // A release outside must clear the pressed state without calling onRelease, so the count stays
    // at 1.
    app->injectTouch(Phase::ended, 10, 10);  // slid off
    frames(1);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(b->pressed());
}

TEST_F(Controls, ScrollViewScrollsClampsAndTakesAHandedOverTouch) {
    auto v = game().scrollView(stage(), {.width = 480,
                                         .height = 320,
                                         .scrollHeight = 1000,
                                         .horizontalScroll = false,
                                         .hideBackground = true,
                                         .id = "lista",
                                         .startY = 100});
    EXPECT_EQ(v->id(), "lista");
    EXPECT_FLOAT_EQ(v->offsetY(), 100);
    // A card that hands its touch to the view once the finger has moved far enough.
    auto card = game().rect(v->content(), 400, 200, 240, 300);
    int cardPhases = 0;
    card->onTouch([&](TouchEvent& e) {
        ++cardPhases;
        if (e.phase == Phase::moved && std::abs(e.y - e.yStart) > 10) v->takeFocus(e);
        return true;
    });
    app->injectTouch(Phase::began, 240, 200);
    frames(1);
    app->injectTouch(Phase::moved, 240, 180);  // handed over here
    frames(1);
    app->injectTouch(Phase::moved, 240, 120);
    frames(1);
    // Only the 60 units moved after the handover scroll the view: 100 + (180 - 120) = 160. The
    // first 20 went to the card.
    EXPECT_NEAR(v->offsetY(), 160, 1);  // the content follows the finger
    app->injectTouch(Phase::ended, 240, 120);
    frames(1);
    // The card saw the press and the move that handed the touch over; the later move and the
    // release went to the view.
    EXPECT_EQ(cardPhases, 2);
    waitMs(3000);
    EXPECT_GT(v->offsetY(), 170);  // a fling goes on after the release, and stays in range
    EXPECT_LE(v->offsetY(), 680);
    // Dragged past the top it springs back into range.
    v->scrollTo(0, 0);
    app->injectTouch(Phase::began, 240, 210);  // on the card, which hands the touch over
    frames(1);
    app->injectTouch(Phase::moved, 240, 230);
    frames(1);
    app->injectTouch(Phase::moved, 240, 310);
    frames(1);
    // A positive y means that the content is pulled below the view's top edge.
    EXPECT_GT(v->content().y, 0);
    frames(10);  // held still: no fling
    app->injectTouch(Phase::ended, 240, 100);
    frames(1);
    waitMs(2000);
    EXPECT_FLOAT_EQ(v->offsetY(), 0);
    v->scrollTo(0, 5000);
    // The furthest offset is scrollHeight - height = 1000 - 320 = 680.
    EXPECT_FLOAT_EQ(v->offsetY(), 680);
}

TEST_F(Controls, SpriteSequencePlaysOnceAndSaysSo) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->file = "notebook.png";
    sheet->sheetWidth = 512;
    sheet->sheetHeight = 128;
    sheet->frameWidth = 88;
    sheet->frameHeight = 53;
    for (int i = 0; i < 10; ++i) sheet->frames.push_back({i * 50, 0, 50, 50, 19, 1});
    auto sp =
        game().sprite(stage(), sheet, {{"abrir", {1, 2, 3, 4}, 400, 1}, {"dibujar", {5, 6, 7, 8, 9, 10}, 1500, 1}});
    // The width is the sheet's frameWidth, not the 50 of the single frame's rectangle.
    EXPECT_FLOAT_EQ(sp->width(), 88);
    std::vector<std::string> ended;
    sp->onSequenceEnd = [&](const std::string& seq) { ended.push_back(seq); };
    sp->setSequence("abrir");
    sp->play();
    waitMs(210);
    // Four frames in 400 ms take 100 ms each, so 210 ms falls in the third; frames count from 1.
    EXPECT_EQ(sp->frame(), 3);
    waitMs(250);
    EXPECT_EQ(ended, (std::vector<std::string>{"abrir"}));
    // After its single run the sequence stays on its last frame instead of going back to the
    // first.
    EXPECT_EQ(sp->frame(), 4);
    EXPECT_FALSE(sp->isPlaying());
    sp->setSequence("dibujar");
    sp->play();
    waitMs(1600);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(app->screenshot(dataDir + "/sprite.png"));
}

TEST_F(Controls, AMaskShowsOnlyWhatLiesUnderIt) {
    auto black = game().rect(480, 320, 240, 160);
    black->fill = {0, 0, 0, 255};
    auto view = game().rect(480, 320, 240, 160);
    view->fill = {255, 255, 255, 255};
    view->setMask("Graficos/circlemask.png", 100, 100);  // missing: its rectangle is the lens
    // The mask's position is relative to the view's centre: 240 - 100 = 140. The transition to 100
    // moves the lens to 340, where it covers x 290 to 390.
    view->maskX = -100;                                  // lens centred on (140, 160)
    game().to(view, {{Prop::maskX, 100}}, {.time = 300});
    waitMs(400);
    EXPECT_FLOAT_EQ(view->maskX, 100);
    std::string file = dataDir + "/mask.png";
    ASSERT_TRUE(app->screenshot(file));
    extern SDL_Surface* loadPng(const std::string&);
    SDL_Surface* s = loadPng(file);
    ASSERT_NE(s, nullptr);
    // RGBA32 fixes the byte order in memory whatever format the file loads as, so the first byte
    // of each pixel is red. The scene is only black and white, so red is enough for brightness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto lum = [&](int x, int y) { return static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4]; };
    EXPECT_EQ(lum(340, 160), 255);  // inside the lens
    EXPECT_EQ(lum(140, 160), 0);    // where it was
    EXPECT_EQ(lum(400, 160), 0);    // beside it
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST_F(Controls, AMaskPictureCutsItsShapeAndMovesOverThePicture) {
    std::filesystem::create_directories(dataDir + "/Graficos");
    extern SDL_Surface* loadPng(const std::string&);
    auto save = [&](const char* name, int w, int h, bool disc) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Measured from pixel centres. Pixels outside the disc are black but opaque, so it
                // is the mask's colour, not its alpha, that has to hide the picture.
                bool in = !disc || std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) < w / 2.0;
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, in ? 255 : 0, in ? 255 : 0, in ? 255 : 0, 255);
            }
        extern int savePng(SDL_Surface*, const std::string&);
        savePng(s, dataDir + "/Graficos/" + name);
        SDL_FreeSurface(s);
    };
    save("view.png", 480, 320, false);
    save("lens.png", 100, 100, true);
    auto view = game().image("Graficos/view.png", 480, 320, 240, 160);
    view->setMask("Graficos/lens.png", 100, 100);
    // Takes a new screenshot on each call, so a change to maskX shows in the next reading without
    // running frames.
    auto lum = [&](int x, int y) {
        std::string file = dataDir + "/mask.png";
        EXPECT_TRUE(app->screenshot(file));
        SDL_Surface* s = loadPng(file);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        int v = static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4];
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
        return v;
    };
    EXPECT_EQ(lum(240, 160), 255);  // the lens's middle
    // It lies 45 from the middle both ways: inside the 100 x 100 square, but about 64 away, past
    // the disc's radius of 50.
    EXPECT_EQ(lum(195, 115), 0);    // a corner of its square, outside the disc
    EXPECT_EQ(lum(300, 160), 0);
    // The lens is now centred on (300, 160), so the point that was dark is its middle, and (240,
    // 200) lies left of its edge at 250.
    view->maskX = 60;  // the lens moves over the picture
    EXPECT_EQ(lum(300, 160), 255);
    EXPECT_EQ(lum(240, 200), 0);
}

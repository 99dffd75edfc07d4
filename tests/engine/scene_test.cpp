/*
 * Checks how the scene manager changes screens, shows pop-ups and ends what a screen owns. Small
 * screens registered here write what happens to them into file-wide variables, which the `Scenes`
 * fixture resets before it puts the manager's view on the stage. `gotoScene` merely records a
 * request; the change begins at the end of the event, which a test brings about with `endEvent`
 * when no real event is under way. Frames then carry the transition through, and touches reach the
 * screens again once it is over.
 */
#include "fixture.h"

using namespace eng;
using enginetest::Headless;

namespace {

// Counts how often the factory of TESTA or TESTB has run.
int builds = 0;
// A copy of state taken when TESTA or TESTB is built, which tells whether the build came before or
// after a change to state.
std::string seenState;
std::string state;
std::vector<std::string> events;

// Two screens that record what happens to them.
ENG_SCREEN(TESTA) {
    ++builds;
    seenState = state;
    auto bg = s.rect(480, 320, 240, 160);
    bg->name = "a-bg";
    bg->onTouch([](TouchEvent& e) {
        if (e.phase == Phase::ended) events.push_back("A touched");
        return true;
    });
}

ENG_SCREEN(TESTB) {
    ++builds;
    seenState = state;
    auto bg = s.rect(480, 320, 240, 160);
    bg->onTouch([](TouchEvent& e) {
        if (e.phase == Phase::ended) events.push_back("B touched");
        return true;
    });
}

ENG_SCREEN(TESTPOP) {
    auto note = s.rect(200, 100, 240, 160);
    note->onTouch([](TouchEvent& e) {
        if (e.phase == Phase::ended) events.push_back("note touched");
        return true;
    });
}

// The recording variables outlive a single test, so they are reset here for each one.
struct Scenes : Headless {
    void SetUp() override {
        builds = 0;
        events.clear();
        state.clear();
        Headless::SetUp();
        // Inserted before a test creates objects of its own, so those lie above the screens and
        // get touches first.
        stage().insert(scenes().view());
    }
};

}  // namespace

TEST_F(Scenes, EveryEffectIsOverWithin500ms) {
    for (const char* effect :
         {"crossfade", "moveFromRight", "moveFromLeft", "moveFromTop", "moveFromBottom", "downFlip"}) {
        go("TESTA");
        ASSERT_TRUE(scenes().gotoScene("TESTB", effect));
        // Carries out the request made above; timing starts after it, when the transition is
        // already under way.
        scenes().endEvent();
        double start = nowMs();
        while (scenes().inTransition()) frames(1);
        // A transition can end only on a frame, hence the allowance of one frame over the 500 ms.
        EXPECT_LE(nowMs() - start, 500 + app->frameMs()) << effect;
        EXPECT_EQ(scenes().currentId(), "TESTB") << effect;
        // The new screen stands in place, whole.
        Group& g = scenes().current()->group();
        EXPECT_EQ(g.x, 0);
        EXPECT_EQ(g.y, 0);
        EXPECT_EQ(g.alpha, 1);
        EXPECT_EQ(g.yScale, 1);
        // The screen that was left must be gone from the view, not just covered.
        EXPECT_EQ(scenes().view()->numChildren(), 1u) << effect;
    }
}

// The handler asks for TESTB, then sets state, then asks for TESTA. TESTB seeing the new state
// proves that building waits until the handler has returned, so game code may request a screen
// before it finishes updating its state.
TEST_F(Scenes, TheFirstRequestOfAnEventWinsAndSeesTheStateSetAfterIt) {
    go("TESTA");
    auto button = game().rect(50, 50, 20, 20);  // above the view, like the heads-up display
    button->onTouch([](TouchEvent& e) {
        if (e.phase != Phase::ended) return true;
        scenes().gotoScene("TESTB");
        state = "set after the request";
        scenes().gotoScene("TESTA");  // ignored
        return true;
    });
    // Leaves out the build of TESTA by go(), so the 1 expected below is TESTB's alone.
    builds = 0;
    tap(20, 20);
    waitMs(600);
    EXPECT_EQ(scenes().currentId(), "TESTB");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(seenState, "set after the request");
}

// Both taps fall within the transition. The one at the centre would hit the background of either
// screen, so an empty events shows that neither the old nor the new one was touched.
TEST_F(Scenes, ScreensTakeNoTouchesDuringATransitionButTheLayerAboveDoes) {
    go("TESTA");
    int hud = 0;
    auto button = game().rect(50, 50, 20, 20);
    button->onTouch([&](TouchEvent& e) {
        if (e.phase == Phase::ended) ++hud;
        return true;
    });
    scenes().gotoScene("TESTB");
    scenes().endEvent();
    tap(240, 160);
    tap(20, 20);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(hud, 1);
    waitMs(500);
    tap(240, 160);
    EXPECT_EQ(events, (std::vector<std::string>{"B touched"}));
}

TEST_F(Scenes, UnknownIdentifierPrintsALineAndChangesNothing) {
    go("TESTA");
    takeConsoleLines();
    EXPECT_FALSE(scenes().gotoScene("NOWHERE"));
    scenes().endEvent();
    // Gives a change started by mistake time to show itself.
    frames(20);
    EXPECT_TRUE(consoleHas("NOWHERE"));
    EXPECT_EQ(scenes().currentId(), "TESTA");
    EXPECT_FALSE(scenes().inTransition());
}

// The note covers x 140 to 340 and y 110 to 210, so the tap at (20, 300) misses it, yet the
// full-size background of TESTA beneath must not record it.
TEST_F(Scenes, PopUpTakesEveryTouchAndAChangeClosesIt) {
    go("TESTA");
    scenes().hidePopup();  // none open: nothing happens
    EXPECT_EQ(scenes().popupId(), "");
    scenes().showPopup("TESTPOP");
    EXPECT_EQ(scenes().popupId(), "TESTPOP");
    tap(240, 160);  // on the note
    tap(20, 300);   // beside it: the screen beneath gets nothing
    EXPECT_EQ(events, (std::vector<std::string>{"note touched"}));
    go("TESTB");
    EXPECT_EQ(scenes().popupId(), "");
    scenes().hidePopup();
    EXPECT_EQ(scenes().currentId(), "TESTB");
}

TEST_F(Scenes, LeavingAScreenEndsAllItCreated) {
    int ticks = 0, timers = 0, frames_ = 0;
    GroupPtr outside = game().group();  // a layer of the game's, outside the screen's group
    // The factory captures locals of this test by reference, so TESTOWN must not be opened after
    // the test returns.
    registerScreen("TESTOWN", [&](Screen& s) {
        auto r = s.rect(10, 10);
        // Made through the screen but placed in a group of the game's: ownership follows the
        // Screen that created it, not the parent, so it must go when the screen does.
        s.rect(*outside, 10, 10)->name = "outside";
        s.to(r, {{Prop::x, 400}}, {.time = 5000, .onComplete = [&] { ++ticks; }});
        s.after(1000, [&] { ++timers; });
        s.every(100, 0, [&](int) { ++timers; });
        s.onFrame([&](double) { ++frames_; });
        s.play(s.loadSound("Audio/loop.wav"), {.channel = 16, .loops = -1});
    });
    go("TESTOWN");
    EXPECT_TRUE(audio().isPlaying(16));
    ASSERT_EQ(outside->numChildren(), 1u);
    go("TESTA");
    // The repeating timer and the frame callback may have run before the change was complete, so
    // the counts are taken here and compared for growth. The 6000 ms that follow outlast the 5000
    // ms tween.
    int t = timers, f = frames_;
    waitMs(6000);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(timers, t);
    EXPECT_EQ(frames_, f);
    EXPECT_EQ(outside->numChildren(), 0u);
    EXPECT_FALSE(audio().isPlaying(16));
}

// Timers made through game() do not belong to a screen. The change to TESTB and the 1100 ms
// together must pass the first timer's 1000 ms but stay short of the second's 2000, which is then
// still pending for cancelAll() to remove.
TEST_F(Scenes, WhatTheGameCreatesOutlivesScreensAndCanBeCancelledAtOnce) {
    int fired = 0;
    go("TESTA");
    Context& g = game();
    g.after(1000, [&] { ++fired; });
    g.after(2000, [&] { ++fired; });
    go("TESTB");
    waitMs(1100);
    EXPECT_EQ(fired, 1);
    g.cancelAll();  // a reset to a new game
    waitMs(2000);
    EXPECT_EQ(fired, 1);
    g.after(100, [&] { ++fired; });  // and it takes new ones afterwards
    waitMs(200);
    EXPECT_EQ(fired, 2);
}

// The timer belongs to the screen that made it and ends with it; the 1000 ms wait goes well past
// its 300 ms.
TEST_F(Scenes, ATimerOfTheLeftScreenCannotChangeScreenAgain) {
    registerScreen("TESTTIMED", [](Screen& s) { s.after(300, [] { scenes().gotoScene("TESTA"); }); });
    go("TESTTIMED");
    go("TESTB");
    waitMs(1000);
    EXPECT_EQ(scenes().currentId(), "TESTB");
}

TEST_F(Scenes, AFactoryMayAskForAnotherScreenAtOnce) {
    registerScreen("TESTREDIRECT", [](Screen&) { scenes().gotoScene("TESTB"); });
    go("TESTREDIRECT");
    waitMs(1000);
    EXPECT_EQ(scenes().currentId(), "TESTB");
}

// The comparison is made halfway because at the end every effect leaves the screen in the same
// place. A name that was not recognised would cross-fade, and the positions of a sliding effect
// would then differ.
TEST_F(Scenes, AnEffectByNameIsTheEffectOfThatName) {
    const Effect all[] = {Effect::crossfade,   Effect::moveFromRight,  Effect::moveFromLeft,
                          Effect::moveFromTop, Effect::moveFromBottom, Effect::downFlip};
    for (Effect e : all) {
        // Where the screens stand halfway through, asked for by the effect and by its name.
        float look[2][4];
        // Pass 0 asks by the enum value and pass 1 by its name; each begins again from TESTA so
        // that both cover the same steps.
        for (int byName = 0; byName < 2; ++byName) {
            go("TESTA");
            ASSERT_TRUE(byName ? scenes().gotoScene("TESTB", effectName(e)) : scenes().gotoScene("TESTB", e));
            scenes().endEvent();
            waitMs(SceneManager::kEffectMs / 2);
            const Group& g = scenes().current()->group();
            look[byName][0] = g.x, look[byName][1] = g.y, look[byName][2] = g.alpha, look[byName][3] = g.yScale;
            while (scenes().inTransition()) frames(1);
        }
        // Exact equality is fair here: both passes do the same arithmetic over the same stretch of
        // time.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(look[0][k], look[1][k]) << effectName(e);
    }
}

TEST_F(Scenes, AMisspeltEffectNamePrintsALineAndCrossFades) {
    go("TESTA");
    takeConsoleLines();
    ASSERT_TRUE(scenes().gotoScene("TESTB", "moveFromRigth"));
    scenes().endEvent();
    EXPECT_TRUE(consoleHas("No transition effect named moveFromRigth"));
    waitMs(SceneManager::kEffectMs / 2);
    const Group& g = scenes().current()->group();
    // Standing at x 0 halfway rules out the sideways slide the misspelt name resembles, and an
    // opacity strictly between 0 and 1 shows a fade in progress.
    EXPECT_EQ(g.x, 0);
    EXPECT_GT(g.alpha, 0);
    EXPECT_LT(g.alpha, 1);
}

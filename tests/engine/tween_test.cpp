/*
 * Runs tweens on plain rectangles over simulated time and checks their values and callbacks. A
 * tween made by `to` waits out its delay, reads its start value, takes over its properties from
 * tweens already running on them, and ends on its exact target before `onComplete` matters to the
 * caller. Waits are chosen to fall between these moments, so changing a duration means working out
 * the waits after it again.
 */
#include "fixture.h"

using namespace eng;
using enginetest::Headless;

using Tweens = Headless;

TEST_F(Tweens, StartValueIsTakenAfterTheDelay) {
    auto r = game().rect(10, 10, 0, 0);
    game().to(r, {{Prop::x, 100}}, {.time = 300, .delay = 200});
    waitMs(100);
    r->x = 50;  // moved while the tween waits: the tween starts from here
    // Ends the 200 ms delay and goes 150 ms into the 300: halfway from 50 to 100 is 75, where a
    // start from 0 would give 50. The tolerance of 6 allows for about one frame of movement.
    waitMs(100 + 150);
    EXPECT_NEAR(r->x, 75, 6);
    waitMs(200);
    EXPECT_FLOAT_EQ(r->x, 100);
}

TEST_F(Tweens, EndsExactlyOnItsTargetsWithEveryEasing) {
    for (Easing e : {Easing::linear, Easing::inQuad, Easing::outQuad, Easing::inOutQuad, Easing::inSine,
                     Easing::outSine, Easing::inOutSine, Easing::inExpo, Easing::outExpo, Easing::inOutExpo}) {
        auto r = game().rect(10, 10);
        int done = 0;
        // Compared exactly afterwards, so the last step must set the target itself and not an
        // interpolated value that rounding could leave slightly off.
        game().to(r, {{Prop::alpha, 0.37f}, {Prop::rotation, -91.3f}, {Prop::width, 33}},
                  {.time = 277, .easing = e, .onComplete = [&] { ++done; }});
        waitMs(1000);
        EXPECT_EQ(r->alpha, 0.37f);
        EXPECT_EQ(r->rotation, -91.3f);
        EXPECT_EQ(r->width(), 33);
        EXPECT_EQ(done, 1);
    }
}

// Takeover goes property by property. If the first tween still wrote x, it would end at 100 when
// its 1000 ms were up.
TEST_F(Tweens, TheLastStartedWinsItsPropertyOnly) {
    auto r = game().rect(10, 10);
    game().to(r, {{Prop::x, 100}, {Prop::y, 100}}, {.time = 1000});
    waitMs(300);
    game().to(r, {{Prop::x, -50}}, {.time = 300});
    waitMs(2000);
    EXPECT_FLOAT_EQ(r->x, -50);  // the second took x over
    EXPECT_FLOAT_EQ(r->y, 100);  // y stayed with the first
}

TEST_F(Tweens, ATweenStillInItsDelayDoesNotTakeOver) {
    auto r = game().rect(10, 10);
    r->alpha = 0;
    // A band: fades in, and a fade-out waits for its turn.
    game().to(r, {{Prop::alpha, 1}}, {.time = 200});
    // Waits of 300 and 4000 ms reach 4300, still inside the 4500 ms delay; 800 more reach 5100,
    // past the end of the fade at 5000.
    game().to(r, {{Prop::alpha, 0}}, {.time = 500, .delay = 4500});
    waitMs(300);
    EXPECT_FLOAT_EQ(r->alpha, 1);
    waitMs(4000);
    EXPECT_FLOAT_EQ(r->alpha, 1);  // still waiting
    waitMs(800);
    EXPECT_FLOAT_EQ(r->alpha, 0);
}

// The second runs from 500 to 600 ms while the first has until 1000. The first must not take x
// back once the second is done.
TEST_F(Tweens, ALaterDelayedTweenWinsWhenItStarts) {
    auto r = game().rect(10, 10);
    game().to(r, {{Prop::x, 100}}, {.time = 1000});
    game().to(r, {{Prop::x, 0}}, {.time = 100, .delay = 500});
    waitMs(2000);
    EXPECT_FLOAT_EQ(r->x, 0);
}

// Both tweens are stopped about 100 ms into their 300. The single call counted is b's onStart;
// neither onComplete may follow, and a stays where it had got to.
TEST_F(Tweens, CancelAndRemovedObjectsStopWithoutCallbacks) {
    auto a = game().rect(10, 10);
    auto b = game().rect(10, 10);
    int calls = 0;
    Handle h = game().to(a, {{Prop::x, 100}}, {.time = 300, .onComplete = [&] { ++calls; }});
    game().to(b, {{Prop::x, 100}}, {.time = 300, .onStart = [&] { ++calls; }, .onComplete = [&] { ++calls; }});
    waitMs(100);
    EXPECT_EQ(calls, 1);  // b started
    h.cancel();
    b->removeSelf();
    waitMs(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(a->x, 100);
    EXPECT_FALSE(h.active());
}

TEST_F(Tweens, OnCompleteMayChainTheNextTween) {
    // The title prompt's pulse: out over 1500 ms, in over 1000 ms, on and on.
    auto t = game().rect(10, 10);
    // Both are declared before either is filled because each calls the other. The callbacks hold
    // them by reference, so they must stay in scope while frames run.
    std::function<void()> out, in;
    out = [&] { game().to(t, {{Prop::alpha, 0}}, {.time = 1500, .onComplete = [&] { in(); }}); };
    in = [&] { game().to(t, {{Prop::alpha, 1}}, {.time = 1000, .onComplete = [&] { out(); }}); };
    out();
    // The extra 34 ms give the fade a frame to finish. The way back may have begun by then, hence
    // limits of 0.1 and 0.9 in place of exact ends.
    waitMs(1500 + 34);
    EXPECT_LT(t->alpha, 0.1f);
    waitMs(1000);
    EXPECT_GT(t->alpha, 0.9f);
}

// A plain function from progress to eased progress, so no fixture is needed. The value at 0 is
// checked with a fixed tolerance, since a relative comparison allows next to nothing around zero.
TEST(Easing, EndsAndMiddle) {
    EXPECT_FLOAT_EQ(ease(Easing::inOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease(Easing::outQuad, 1), 1);
    EXPECT_NEAR(ease(Easing::inSine, 0.0f), 0, 1e-6);
}

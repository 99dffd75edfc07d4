/*
 * Checks which objects receive a touch and in what order. Rectangles made by `spot` append their
 * name and the phase to a shared log and either claim the touch or let it pass, so the log shows
 * the path of a touch down through the stack. Objects created later lie on top. Touches come from
 * `tap` or, phase by phase, from `app->injectTouch` followed by a frame.
 */
#include <vector>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

namespace {

struct Touches : Headless {
    // Entries look like "above:began", in the order the handlers ran.
    std::vector<std::string> log;
    // A rectangle whose handler records its name and phase and claims or not.
    RectPtr spot(const std::string& n, float x, float y, float w, float h, bool claims, Group* parent = nullptr) {
        // Position comes before size in spot's parameters but after it in rect's, so the arguments
        // change places here. Without a parent, the overload that takes no group is used.
        auto r = parent ? game().rect(*parent, w, h, x, y) : game().rect(w, h, x, y);
        r->name = n;
        r->onTouch([this, n, claims](TouchEvent& e) {
            log.push_back(n + ":" + phaseName(e.phase));
            return claims;
        });
        return r;
    }
};

}  // namespace

// The small one covers 75 to 125 on both axes and the large one 50 to 150, so (140, 140) reaches
// the large one alone.
TEST_F(Touches, TopmostFirstAndAClaimStopsIt) {
    spot("below", 100, 100, 100, 100, true);
    spot("above", 100, 100, 50, 50, true);
    tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended"}));
    log.clear();
    tap(140, 140);  // outside the small one
    EXPECT_EQ(log, (std::vector<std::string>{"below:began", "below:ended"}));
}

// Each phase starts again from the top: the two that declined the began phase are still asked
// first about the ended one.
TEST_F(Touches, AnUnclaimedTouchGoesOnToTheNextBeneath) {
    spot("bottom", 100, 100, 100, 100, true);
    spot("middle", 100, 100, 100, 100, false);
    spot("top", 100, 100, 100, 100, false);
    tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "middle:began", "bottom:began", "top:ended", "middle:ended",
                                             "bottom:ended"}));
}

// Being hit-testable overrides the object's own invisibility or zero opacity, but not a hidden
// group around it.
TEST_F(Touches, WhoTakesTouches) {
    struct Case {
        const char* what;
        bool visible;
        float alpha;
        bool hitTestable;
        bool groupVisible;
        bool takes;
    };
    const Case cases[] = {
        {"shown", true, 1, false, true, true},
        {"invisible", false, 1, false, true, false},
        {"opacity 0", true, 0, false, true, false},
        {"hotspot at opacity 0", true, 0, true, true, true},
        {"hotspot invisible", false, 1, true, true, true},
        {"in a hidden group", true, 1, false, false, false},
        {"hotspot in a hidden group", true, 0, true, false, false},
    };
    for (const Case& c : cases) {
        log.clear();
        // Lies beneath the object under test and claims whatever that one does not take, so the
        // first log entry names the taker and the log cannot stay empty.
        spot("under", 240, 160, 100, 100, true);
        auto g = game().group();
        g->visible = c.groupVisible;
        auto r = spot("it", 240, 160, 40, 40, true, g.get());
        r->visible = c.visible;
        r->alpha = c.alpha;
        r->hitTestable = c.hitTestable;
        tap(240, 160);
        ASSERT_FALSE(log.empty()) << c.what;
        EXPECT_EQ(log.front(), c.takes ? "it:began" : "under:began") << c.what;
        // Takes both rectangles and the group away, or the next case would be tested on top of
        // them.
        stage().clear();
    }
}

// The hotspot covers x 270 to 330 and y 70 to 130. The first two phases miss it, and it still
// receives the end, because no object is bound to a touch just for having been under its start.
TEST_F(Touches, HitTestingRunsAgainAtEachPhase) {
    // A touch that begins elsewhere and ends on a hotspot sets it off.
    auto hot = spot("hotspot", 300, 100, 60, 60, true);
    hot->visible = false;
    hot->hitTestable = true;
    app->injectTouch(Phase::began, 50, 50);
    // A frame after each injection has every phase handled on its own.
    frames(1);
    app->injectTouch(Phase::moved, 200, 100);
    frames(1);
    app->injectTouch(Phase::ended, 300, 100);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hotspot:ended"}));
    EXPECT_EQ(hot->name, "hotspot");
}

// Once the knob takes the focus at the start, it gets the later phases even at (400, 100), where
// the other rectangle would otherwise claim them.
TEST_F(Touches, FocusHoldsTheTouchUntilItEnds) {
    spot("other", 400, 100, 100, 100, true);
    auto knob = game().rect(40, 40, 100, 100);
    std::vector<Phase> phases;
    knob->onTouch([&](TouchEvent& e) {
        if (e.phase == Phase::began) knob->setFocus(e);
        phases.push_back(e.phase);
        return true;
    });
    app->injectTouch(Phase::began, 100, 100);
    frames(1);
    app->injectTouch(Phase::moved, 400, 100);  // over the other object
    frames(1);
    app->injectTouch(Phase::ended, 400, 100);
    frames(1);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::began, Phase::moved, Phase::ended}));
    EXPECT_TRUE(log.empty());
    // After the end the other object gets touches again.
    tap(400, 100);
    EXPECT_EQ(log.size(), 2u);
}

// Turned by 90 degrees, the bar covers x 230 to 250 and y 60 to 260: (240, 240) hits and (320,
// 160), which would hit it unturned, misses. So two entries are expected from two taps.
TEST_F(Touches, HitTestHonoursRotationScaleAndMirroring) {
    auto r = spot("bar", 240, 160, 200, 20, true);
    r->rotation = 90;  // now 20 wide, 200 high
    tap(240, 240);
    tap(320, 160);
    EXPECT_EQ(log, (std::vector<std::string>{"bar:began", "bar:ended"}));
    log.clear();
    r->rotation = 0;
    r->xScale = -2;  // mirrored and twice as wide: 400 wide about its centre
    // Unscaled, the bar starts at x 140, so a hit at 60 depends on the doubled width.
    tap(60, 160);
    EXPECT_EQ(log.size(), 2u);
    Bounds b = r->contentBounds();
    // A negative scale must not swap the bounds: xMin stays the smaller.
    EXPECT_FLOAT_EQ(b.xMin, 40);
    EXPECT_FLOAT_EQ(b.xMax, 440);
}

// With its top left corner at (100, 100) the object spans x 100 to 150 and y 100 to 130, so (149,
// 129) is just inside. Placed by its centre it would end at 125 and the tap would miss.
TEST_F(Touches, ReferencePointPlacesTheObject) {
    auto r = spot("tl", 0, 0, 50, 30, true);
    r->setReferencePoint(RefPoint::topLeft);
    r->setPosition(100, 100);
    Bounds b = r->contentBounds();
    EXPECT_FLOAT_EQ(b.xMin, 100);
    EXPECT_FLOAT_EQ(b.yMax, 130);
    tap(149, 129);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Touches, AHandlerMayRemoveItselfAndWhatLiesBeneath) {
    RectPtr under = spot("under", 100, 100, 50, 50, false);
    auto top = game().rect(50, 50, 100, 100);
    // Returning false lets the touch go on downwards, but the object beneath has been removed by
    // then and must not be called. The local pointers keep both objects alive after their removal,
    // so removed() can still be asked.
    top->onTouch([&](TouchEvent&) {
        top->removeSelf();
        under->removeSelf();
        return false;
    });
    tap(100, 100);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(top->removed());
}

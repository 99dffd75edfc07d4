// The script command that taps an object by its name.

#include <optional>

#include "fixture.h"

using namespace eng;

namespace {

// Keeps the name and place of the last touch that ended on a target, so a test can tell which
// object a tap-on command reached and where.
class TapOn : public enginetest::Headless {
protected:
    // A rectangle named `name` that records where a touch ended on it.
    RectPtr target(const std::string& name, float w, float h, float x, float y) {
        auto r = game().rect(*game().group(), w, h, x, y);
        r->name = name;
        // The name is captured by copy because the handler outlives this call and its reference
        // parameter.
        r->onTouch([this, name](TouchEvent& e) {
            if (e.phase == Phase::ended) {
                tapped = name;
                at = Point{e.x, e.y};
            }
            return true;
        });
        return r;
    }
    std::string tapped;
    // Empty until a touch has ended on a target.
    std::optional<Point> at;
};

// The tap goes to the middle of the part inside the 480 x 320 screen, not to the object's own
// centre. The piece 100 wide at x 470 spans 420 to 520, is cut to 420 to 480 and is tapped at 450.
// The corner piece keeps x 0 to 40 and y 0 to 30, which gives (20, 15).
TEST_F(TapOn, TapsTheCentreOfWhatCanBeSeenOfTheObject) {
    struct Case {
        const char* what;
        float w, h, x, y;  // centred at (x, y)
        float cx, cy;      // where the tap lands
    };
    const Case cases[] = {
        {"inside the screen", 40, 20, 100, 50, 100, 50},
        {"wider than the screen", 568, 384, 240, 160, 240, 160},
        {"over the right edge", 100, 40, 470, 100, 450, 100},
        {"over the top-left corner", 60, 60, 10, 0, 20, 15},
    };
    for (const Case& c : cases) {
        auto r = target("pieza", c.w, c.h, c.x, c.y);
        // Cleared so that a tap that lands nowhere cannot pass on the previous case's result.
        tapped.clear();
        at.reset();
        EXPECT_EQ(app->script().runText("tap-on pieza\n", *app), 0) << c.what;
        EXPECT_EQ(tapped, "pieza") << c.what;
        ASSERT_TRUE(at) << c.what;
        EXPECT_NEAR(at->x, c.cx, 0.01) << c.what;
        EXPECT_NEAR(at->y, c.cy, 0.01) << c.what;
        r->removeSelf();
    }
}

// The two objects named boton do not overlap, so topmost means the later in drawing order: the one
// at x 300, created second. Being hit-testable makes zona a target although it is not visible.
TEST_F(TapOn, FindsHotspotsAndTheTopmostOfOneName) {
    auto below = target("boton", 50, 50, 100, 100);
    auto above = target("boton", 50, 50, 300, 100);
    auto hotspot = target("zona", 30, 30, 400, 250);
    hotspot->visible = false;
    hotspot->hitTestable = true;
    EXPECT_EQ(app->script().runText("tap-on boton\n", *app), 0);
    EXPECT_EQ(tapped, "boton");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 300, 0.01);
    EXPECT_EQ(app->script().runText("tap-on zona\n", *app), 0);
    EXPECT_EQ(tapped, "zona");
    // Hidden, it is no longer there to be tapped: the lower one of the name is.
    above->alpha = 0;
    EXPECT_EQ(app->script().runText("tap-on boton\n", *app), 0);
    EXPECT_NEAR(at->x, 100, 0.01);
}

// A target that is missing, hidden or off the screen fails the run with status 1; fuera spans x
// 580 to 620, past the right edge at 480. A line with no name, or with two, is invalid and gives
// 2. No handler may run in any of these cases.
TEST_F(TapOn, AnObjectThatCannotBeTappedFailsTheRun) {
    auto hidden = target("oculto", 40, 40, 100, 100);
    hidden->visible = false;
    auto away = target("fuera", 40, 40, 600, 100);
    struct Case {
        const char* script;
        int status;
    };
    const Case cases[] = {
        {"tap-on nadie\n", 1}, {"tap-on oculto\n", 1}, {"tap-on fuera\n", 1}, {"tap-on\n", 2}, {"tap-on a b\n", 2},
    };
    for (const Case& c : cases) {
        tapped.clear();
        EXPECT_EQ(app->script().runText(c.script, *app), c.status) << c.script;
        EXPECT_EQ(tapped, "") << c.script;
    }
}

}  // namespace

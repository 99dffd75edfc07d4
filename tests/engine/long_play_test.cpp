// A game left open for hours: what the engine keeps of finished work must not grow with the time played.
#include "fixture.h"

using namespace eng;
using enginetest::Headless;

using LongPlay = Headless;

TEST_F(LongPlay, FinishedTweensAndTimersAreLetGoByTheirContext) {
    // An idle screen that keeps animating: a short tween, a one-off timer and a timer that cancels itself each
    // 50 ms, for ten minutes of the virtual clock; and a listener and a timer that live all along.
    Screen* open = nullptr;
    registerScreen("LONGPLAY", [&open](Screen& s) {
        open = &s;
        auto r = s.rect(10, 10, 0, 0);
        s.onFrame([](double) {});
        s.every(50, 0, [&s, r](int n) {
            s.to(r, {{Prop::x, static_cast<float>(n % 100)}}, {.time = 30});
            s.after(10, [] {});
            Handle h = s.after(1000, [] {});
            h.cancel();
        });
    });
    go("LONGPLAY");
    ASSERT_NE(open, nullptr);
    std::size_t most = 0;
    for (int minute = 0; minute < 10; ++minute) {
        waitMs(60 * 1000);
        most = std::max(most, open->taskCount());
    }
    // 36,000 tasks were made; a handful are live at any moment.
    EXPECT_LE(most, 128u);
    EXPECT_LE(game().taskCount(), 128u);
}

TEST_F(LongPlay, ThePlayRecordKeepsOnlyTheLatestStarts) {
    auto s = audio().load("Audio/click.wav");
    for (int i = 0; i < 20000; ++i) audio().play(s, {.channel = 1 + i % 8});
    const auto& log = audio().playLog();
    EXPECT_LE(log.size(), 4096u);
    EXPECT_GE(log.size(), 1024u);  // enough to look back over any step of a script
    // The newest is last, and the record counts every start.
    EXPECT_EQ(log.back().channel, 1 + 19999 % 8);
    EXPECT_EQ(log.back().seq - log.front().seq + 1, static_cast<long long>(log.size()));
}

TEST_F(LongPlay, ScriptsFindASoundStartedAfterTheRecordWasCut) {
    auto s = audio().load("Audio/click.wav");
    for (int i = 0; i < 5000; ++i) audio().play(s, {.channel = 2});
    stage().insert(scenes().view());
    ScriptRunner r;
    registerScreen("PLAYS", [](Screen& sc) {
        sc.after(2000, [&sc] { audio().play(sc.loadSound("Audio/late.wav"), {.channel = 3}); });
    });
    EXPECT_EQ(r.runText("goto PLAYS\nwait 3000\nexpect-played Audio/late.wav 3\n", *app), 0);
    EXPECT_NE(r.runText("wait 10\nexpect-played Audio/late.wav 3\n", *app), 0);  // not again in a later step
}

// The signals that ask a process to end: each gives the game its exit notice (so it saves), then the run ends.
#include <csignal>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

using Signals = Headless;

TEST_F(Signals, TermIntAndHupAreExitNotices) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        // A fresh run for each signal, as after a start.
        app.reset();
        app = std::make_unique<App>(AppSettings{});
        RunOptions o;
        o.headless = true;
        o.dataDir = dataDir;
        ASSERT_TRUE(app->start(o, nullptr));
        std::vector<SystemEvent> seen;
        Handle h = onSystemEvent([&seen](SystemEvent e) { seen.push_back(e); });
        app->stepFrame();
        ASSERT_EQ(std::raise(sig), 0);  // today's default for some of them ends the process on the spot
        app->stepFrame();
        EXPECT_EQ(seen, std::vector<SystemEvent>{SystemEvent::exit});
        EXPECT_TRUE(app->exitRequested());
        // One notice per signal: the frames after it send no other.
        app->stepFrame();
        EXPECT_EQ(seen.size(), 1u);
        h.cancel();
    }
}

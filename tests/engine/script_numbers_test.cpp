// Numbers a script cannot mean: each makes its line invalid (the run ends with status 2) before anything is done
// with it, instead of a conversion out of range or a wait of years.
#include "fixture.h"

using namespace eng;
using enginetest::Headless;

using ScriptNumbers = Headless;

TEST_F(ScriptNumbers, OutOfRangeNumbersMakeTheLineInvalid) {
    stage().insert(scenes().view());
    int touches = 0;
    registerScreen("TOUCHES", [&touches](Screen& s) {
        auto r = s.rect(480, 320, 240, 160);
        r->onTouch([&touches](TouchEvent&) { return ++touches, true; });
    });
    go("TOUCHES");
    struct Case {
        const char* line;
        const char* why;
    };
    for (Case c :
         {Case{"wait 1e300", "out of range"}, Case{"wait 1e18", "out of range"},
          Case{"wait 90000000", "longer than a day"}, Case{"wait -1e300", "out of range"},
          Case{"tap 1e300 5", "out of range"}, Case{"tap 5 -1e20", "out of range"}, Case{"down 3e38 0", "out of range"},
          Case{"move 0 1e10", "out of range"}, Case{"drag 0 0 1e20 0 100", "out of range"},
          Case{"drag 10 10 20 20 1e12", "out of range"}, Case{"drag 10 10 20 20 90000000", "longer than a day"},
          Case{"alert 1e20", "out of range"}, Case{"wait inf", "not a number"}}) {
        SCOPED_TRACE(c.line);
        const double before = nowMs();
        testing::internal::CaptureStdout();
        int rc = ScriptRunner().runText(std::string(c.line) + "\n", *app);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 2);
        EXPECT_NE(out.find(c.why), std::string::npos) << out;
        EXPECT_EQ(nowMs(), before);  // not a frame of it was run
    }
    EXPECT_EQ(touches, 0);
    // The largest that are meant still run.
    EXPECT_EQ(ScriptRunner().runText("tap 240 160\nwait 1000\n", *app), 0);
    EXPECT_GT(touches, 0);
}

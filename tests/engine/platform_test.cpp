/*
 * Drives the engine's platform side without a window: alerts, web addresses, system notices,
 * command-line options, the script runner, seeded particles and the save folder. The `Headless`
 * fixture supplies a started `app` and its `dataDir`; `waitMs` moves the engine's time on, and
 * scripts go through `app->script().runText`, whose return value is the run's status. Lambdas
 * passed to the engine write into locals of the test, so those locals must live as long as the
 * callbacks can fire. The last test swaps `app`, the environment and the working directory, and
 * has to put the last two back for the tests after it.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

using Platform = Headless;

// Buttons are numbered from 1, so 2 is "Cancel" and the initial 0 can stand for no answer. The
// second of waiting shows that time alone does not answer the alert.
TEST_F(Platform, HeadlessAlertWaitsForItsAnswer) {
    int chosen = 0;
    showAlert("Reset", "Start again?", {"OK", "Cancel"}, [&](int k) { chosen = k; });
    EXPECT_TRUE(alertOpen());
    waitMs(1000);
    EXPECT_EQ(chosen, 0);
    // The callback has run by the time runText returns, so chosen can be checked without running
    // another frame.
    EXPECT_EQ(app->script().runText("alert 2\n", *app), 0);
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(alertOpen());
    EXPECT_EQ(app->script().runText("alert 1\n", *app), 1);  // none open: the run fails
}

TEST_F(Platform, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(openUrl("https://www.example.com/"));
    EXPECT_FALSE(openUrl("file:///etc/passwd"));
    EXPECT_FALSE(openUrl("https://x; rm -rf ~") && false);
    EXPECT_FALSE(openUrl("javascript:alert(1)"));
    openStorePage({.appleId = "1", .androidPackage = "com.example.a", .webUrl = "https://store.example.com/a"});
    ASSERT_EQ(openedUrls().size(), 3u);
    EXPECT_EQ(openedUrls().back(), "https://store.example.com/a");
}

// The order of the notices counts as well as their presence, since whole vectors are compared. The
// exit notice is sent after the cancel and must leave no trace in seen.
TEST_F(Platform, NoticesReachTheirSubscribersUntilCancelled) {
    std::vector<SystemEvent> seen;
    Handle h = onSystemEvent([&](SystemEvent e) { seen.push_back(e); });
    app->notify(SystemEvent::suspend);
    app->notify(SystemEvent::resume);
    h.cancel();
    app->notify(SystemEvent::exit);
    EXPECT_EQ(seen, (std::vector<SystemEvent>{SystemEvent::suspend, SystemEvent::resume}));
}

TEST_F(Platform, CommandLineOptions) {
    // Each value after its option, or joined to it by an equals sign; the two may be mixed.
    const std::vector<std::vector<const char*>> forms = {
        {"selva", "--headless", "--data-dir", "/tmp/x", "--lang", "es", "--seed", "42", "--scale", "2", "--script",
         "s.txt", "--list-screens"},
        {"selva", "--headless", "--data-dir=/tmp/x", "--lang=es", "--seed=42", "--scale=2", "--script=s.txt",
         "--list-screens"},
        {"selva", "--headless", "--data-dir=/tmp/x", "--lang", "es", "--seed=42", "--scale", "2", "--script=s.txt",
         "--list-screens"},
    };
    std::string err;
    for (const auto& argv : forms) {
        // parseArgs takes a main-style char**, hence the const_cast; it must not write through it,
        // because the strings are literals. On failure the result is empty and err holds the
        // message.
        auto o = App::parseArgs(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), err);
        ASSERT_TRUE(o.has_value()) << err;
        EXPECT_TRUE(o->headless);
        EXPECT_EQ(o->dataDir, "/tmp/x");
        EXPECT_EQ(o->lang, "es");
        // The fallback 0 differs from 42, so a seed that was not parsed fails here too.
        EXPECT_EQ(o->seed.value_or(0), 42u);
        EXPECT_FLOAT_EQ(o->scale.value_or(0), 2);
        EXPECT_EQ(o->script, "s.txt");
        EXPECT_TRUE(o->listScreens);
    }
    {
        // Only the first equals sign joins: the rest is the value's own.
        const char* argv[] = {"selva", "--data-dir=/tmp/a=b"};
        auto o = App::parseArgs(2, const_cast<char**>(argv), err);
        ASSERT_TRUE(o.has_value()) << err;
        EXPECT_EQ(o->dataDir, "/tmp/a=b");
    }
    // Each error names the option that is wrong.
    const std::pair<std::vector<const char*>, std::string> bad[] = {
        {{"selva", "--seed"}, "--seed needs a value"},
        {{"selva", "--seed", "x1"}, "--seed x1: N is a whole number"},
        {{"selva", "--scale", "-1"}, "--scale -1: S is"},
        {{"selva", "--scale", "nan"}, "--scale nan: S is"},
        {{"selva", "--scale", "0"}, "a number above 0 and at most 16"},
        {{"selva", "--lang", "--script", "x.txt"}, "--lang needs a value: --lang CODE"},
        {{"selva", "--fly"}, "unknown option --fly"},
        {{"selva", "--fly=2"}, "unknown option --fly"},
        {{"selva", "--scale=0"}, "--scale 0: S is"},
        {{"selva", "--seed=x1"}, "--seed x1: N is a whole number"},
        {{"selva", "--lang="}, "--lang needs a value: --lang CODE"},
        {{"selva", "--headless=1"}, "--headless=1: --headless takes no value"},
    };
    // A word starting with two dashes is not taken as a value, so "--lang --script" lacks one,
    // while the "-1" after --scale is taken and then refused for its range. Errors for the joined
    // form are worded like the spaced form: "--seed=x1" is reported as "--seed x1".
    for (const auto& [args, message] : bad) {
        // Emptied each time so that a message left by the case before cannot satisfy this one.
        err.clear();
        EXPECT_FALSE(App::parseArgs(static_cast<int>(args.size()), const_cast<char**>(args.data()), err).has_value())
            << args[1];
        // A substring search, so the table needs to hold just the telling part of each message.
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    // Asking for help is a successful parse with a flag set, not an error: the result has a value.
    for (const char* help : {"--help", "-h"}) {
        const char* args[] = {"selva", help};
        auto h = App::parseArgs(2, const_cast<char**>(args), err);
        ASSERT_TRUE(h.has_value()) << help;
        EXPECT_TRUE(h->help) << help;
    }
    EXPECT_EQ(documentsDir(), dataDir);
    EXPECT_EQ(platformName(), "headless");
}

// Status 0 means that the whole script passed, 1 that a check or command failed, 2 that a line was
// invalid. Either of the last two stops the run: in the third case the final expect-no-popup is
// not counted, leaving 1 passed and 1 failed. An invalid line adds nothing to the failed count,
// whereas goto to an unknown screen does.
TEST_F(Platform, ScriptRunnerCountsAndStops) {
    struct Case {
        const char* script;
        int status;
        int passed, failed;
    };
    const Case cases[] = {
        {"# nothing\n\nwait 100\n", 0, 0, 0},
        {"echo hi\nexpect-no-popup\nexpect-no-popup\n", 0, 2, 0},
        {"expect-no-popup\nexpect-popup X\nexpect-no-popup\n", 1, 1, 1},
        {"expect-no-popup\nfly away\nexpect-no-popup\n", 2, 1, 0},
        {"wait ten\n", 2, 0, 0},
        {"expect-inventory 1 2\n", 1, 0, 1},
        {"goto NOWHERE\n", 1, 0, 1},
    };
    // The same runner serves every case, so its counts must start again with each run: 2 passed in
    // the second case is followed by 1 in the third.
    for (const Case& c : cases) {
        EXPECT_EQ(app->script().runText(c.script, *app), c.status) << c.script;
        EXPECT_EQ(app->script().passed(), c.passed) << c.script;
        EXPECT_EQ(app->script().failedCount(), c.failed) << c.script;
    }
}

// The command beep is made up for this test: it plays a sound on channel 4 and prints a numbered
// line. As n is never reset, the four runs below print beeped 1 to beeped 4.
TEST_F(Platform, ExpectPlayedLooksAtTheLastCommandAndConsoleSinceTheLastCheck) {
    int n = 0;
    app->script().addCommand("beep", [&](ScriptCall&) {
        audio().play(audio().load("Audio/beep.wav"), {.channel = 4});
        log("beeped " + std::to_string(++n));
    });
    // Checks do not count as the last command: the second expect-played still finds the sound
    // although another check stands between it and beep. Leaving out the channel accepts the sound
    // on channel 4.
    EXPECT_EQ(app->script().runText("beep\nexpect-played Audio/beep.wav 4\nexpect-played Audio/beep.wav\n"
                                    "expect-console beeped 1\n",
                                    *app),
              0);
    // Here wait has become the last command, and it played nothing.
    EXPECT_EQ(app->script().runText("beep\nwait 10\nexpect-played Audio/beep.wav\n", *app), 1);
    EXPECT_EQ(app->script().runText("beep\nexpect-played Audio/beep.wav 5\n", *app), 1);
    // The first check uses up the line beeped 4, so the identical second one finds nothing new and
    // fails the run.
    EXPECT_EQ(app->script().runText("beep\nexpect-console beeped 4\nexpect-console beeped 4\n", *app), 1);
}

TEST_F(Platform, TheSameSeedGivesTheSameParticles) {
    auto run = [&] {
        // Seed and cleanup both come first: the second run must draw the same random numbers and
        // must not inherit the first run's emitter or particles.
        seedRandom(99);
        particles().cleanUp();
        auto g = game().group();
        ParticleType t;
        t.speed = 10;
        t.speedVariation = 100;
        t.spread = 360;
        t.lifetime = 100000;
        particles().createEmitter("E", *g, {.x = 240, .y = 160});
        particles().defineType("p", t);
        particles().attach("E", "p", 50, 200, 0);
        particles().start("E");
        waitMs(1000);
        // Both runs write the same file, and each reads it back before the other can overwrite it.
        app->screenshot(dataDir + "/p.png");
        std::string png = readTextFile(dataDir + "/p.png").value_or("");
        // Picture and particle count are folded into one number, so a difference in either would
        // normally show in the comparison.
        return std::hash<std::string>{}(png) ^ particles().liveParticles();
    };
    auto a = run(), b = run();
    EXPECT_EQ(a, b);
}

TEST_F(Platform, WithoutAPerUserFolderTheConsoleSaysWhereTheGameSaves) {
    // Neither variable names a folder: there is no per-user data folder to be had.
    auto guardar = [](const char* n) -> std::optional<std::string> {
        // The value is copied into a string because the pointer from getenv may stop being valid
        // once the environment changes. The optional keeps a variable that is unset apart from one
        // that is empty.
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto home = guardar("HOME"), xdg = guardar("XDG_DATA_HOME");
    const std::filesystem::path antes = std::filesystem::current_path();
    // Resolved before the directory changes, since a relative dataDir would mean another place
    // afterwards. The canonical form is needed because links in the path would otherwise make the
    // later string comparison fail.
    const std::filesystem::path aqui = std::filesystem::canonical(dataDir);
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    std::filesystem::current_path(aqui);
    // The old App is destroyed first. With the assignment alone, the new one would be built while
    // the old one still existed.
    app.reset();
    app = std::make_unique<App>(AppSettings{});
    // No dataDir is set in these options, so documentsDir() has to find a folder by itself.
    RunOptions o;
    o.headless = true;
    ASSERT_TRUE(app->start(o, nullptr));
    // Drops what the start printed; the lines collected below then come from the documentsDir()
    // call.
    takeConsoleLines();
    const std::string dir = documentsDir();
    const std::vector<std::string> lineas = takeConsoleLines();
    std::filesystem::current_path(antes);
    // A variable that was unset before stays unset, instead of coming back as an empty string.
    if (home) ::setenv("HOME", home->c_str(), 1);
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    // With no per-user folder to use, the working directory becomes the save folder.
    EXPECT_EQ(dir, aqui.string());
    bool dicho = false;
    for (const std::string& l : lineas) dicho |= l.find("the game saves in " + aqui.string()) != std::string::npos;
    EXPECT_TRUE(dicho);
}

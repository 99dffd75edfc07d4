/*
 * Starts a headless engine app before each test and takes it down, with its data folder,
 * afterwards. Tests put their screens and objects into the running app, then move it on with
 * helpers that step single frames or advance a number of milliseconds.
 */
#pragma once
// A headless app for each test, with screens registered by the test itself.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace enginetest {

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = (std::filesystem::temp_directory_path() / ("engine-test-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dataDir);
        eng::AppSettings s;
        s.assetRoot = dataDir;  // no pictures or sounds at all
        s.reservedChannels = {15, 16, 17, 18, 20, 21, 22, 23};
        app = std::make_unique<eng::App>(s);
        eng::RunOptions o;
        o.headless = true;
        o.dataDir = dataDir;
        o.seed = 7;
        ASSERT_TRUE(app->start(o, [this] {
            // Read when the app starts, so a test class must set it before this SetUp runs. The
            // check matters because calling an empty std::function throws.
            if (onStart) onStart();
        }));
    }
    void TearDown() override {
        // The app goes first, while its data folder still exists.
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->stepFrame();
    }
    void waitMs(double ms) { app->advance(ms); }
    void tap(float x, float y) {
        app->injectTouch(eng::Phase::began, x, y);
        // A frame between the two phases keeps press and release apart.
        app->stepFrame();
        app->injectTouch(eng::Phase::ended, x, y);
        app->stepFrame();
    }
    // Changes screen and waits for the transition to end.
    void go(const std::string& id, const std::string& effect = "crossfade") {
        eng::scenes().gotoScene(id, effect);
        eng::scenes().endEvent();
        // The limit of 60 frames keeps a transition that never ends from hanging the test.
        for (int i = 0; i < 60 && eng::scenes().inTransition(); ++i) app->stepFrame();
    }
    bool consoleHas(const std::string& text) {
        for (auto& l : eng::takeConsoleLines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<eng::App> app;
    std::string dataDir;
    std::function<void()> onStart;
};

}  // namespace enginetest

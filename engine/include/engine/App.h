#pragma once
// The app: settings, command line, main loop at a fixed frame rate on the virtual clock, the SDL backend (a window)
// or the headless backend (no window, no audio device, frames as fast as they compute).
//
//   PROGRAM [--headless] [--data-dir DIR] [--assets DIR] [--lang CODE] [--seed N] [--scale S] [--script FILE]
//           [--list-screens] [--help]
//
// Each frame: system notices and input (touches), then timers, tweens, frame listeners, sprites, scroll views,
// particles, audio bookkeeping and the scene manager's transition, then drawing (headless: only when a screenshot
// asks for it).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Platform.h"
#include "engine/Touch.h"

struct SDL_Renderer;

namespace eng {

class ScriptRunner;

struct AppSettings {
    std::string title = "app";
    std::string organisation = "eng";  // with `name`, picks the per-user data folder
    std::string name = "app";
    float contentWidth = 480, contentHeight = 320;  // landscape
    int fps = 30;
    double hiResScale = 1.6;         // from this many device pixels per content unit ...
    std::string hiResSuffix = "@2";  // ... pictures are taken from the file with this suffix before the extension
    std::string assetRoot = ".";     // pictures and sounds are found relative to this folder
    std::string assetVariable{};     // an environment variable that names another folder (after --assets)
    // What an asset folder holds: one with none of these folders is reported.
    std::vector<std::string> assetFolders{};
    // The languages the app has texts in (code, name in English); the first stands in for any other.
    std::vector<std::pair<std::string, std::string>> languages{};
    std::vector<int> reservedChannels{};  // never taken by sounds played without a channel
    // Font family -> families to try when it is not installed, in order.
    std::vector<std::pair<std::string, std::vector<std::string>>> fontSubstitutes{};
    std::string fallbackFont = "DejaVu Sans";
    std::uint64_t defaultSeed = 1;
    int windowScale = 2;  // default device pixels per content unit in a window
};

struct RunOptions {
    bool headless = false;
    std::string dataDir{};  // empty = the per-user data folder
    std::string assets{};   // the folder of the pictures and sounds; empty = the settings' assetRoot
    std::string lang{};     // empty = the system's
    std::optional<std::uint64_t> seed{};
    std::optional<float> scale{};
    std::string script{};
    bool listScreens = false;
    bool help = false;
};

class App {
public:
    explicit App(AppSettings s);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Parses the command line, starts the game with `start` and runs until the exit notice (or the script's end).
    // Returns the process exit status. `start` runs again on a script's `restart`, after everything was torn down.
    int run(int argc, char** argv, std::function<void()> start);

    // Parses the options of the command line; on error returns nothing and sets `error` (which names the option).
    static std::optional<RunOptions> parseArgs(int argc, char** argv, std::string& error);
    // The options one a line with what each does, as --help prints them.
    std::string usage(const std::string& program) const;
    // Checks the folder of the pictures and sounds the options (or the settings' variable) name: sets the options'
    // folder, and returns the error when the folder named does not exist.
    std::string chooseAssets(RunOptions& o) const;

    // The script runner, to which the game adds its own commands.
    ScriptRunner& script();

    const AppSettings& settings() const { return settings_; }
    const RunOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    // Device pixels per content unit, and the letterbox offset in device pixels.
    float deviceScale() const;
    float offsetX() const;
    float offsetY() const;

    // Lower-level control (tests, benchmark, script runner).
    bool start(const RunOptions& o, std::function<void()> gameStart);
    void stepFrame();                                           // one frame of 1000/fps ms
    void advance(double ms);                                    // whole frames covering ms
    void injectTouch(Phase p, float x, float y, int id = 1);    // content units; dispatched at the next frame
    void dispatchTouch(Phase p, float x, float y, int id = 1);  // dispatched now
    void notify(SystemEvent e);
    void restart();  // exit notice, tear down, start again
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }
    void shutdown();
    // Draws the current frame and writes it as PNG (headless: an offscreen software renderer).
    bool screenshot(const std::string& path);
    double frameMs() const { return 1000.0 / settings_.fps; }
    // Draws the stage into any SDL renderer (scale: device pixels per content unit; offset: the letterbox).
    void draw(SDL_Renderer* r, float scale, float offX, float offY);
    // In a window: handles pending events and shows the current frame (a script run in a window).
    void pumpWindow();
    // Resolves a game file name against the asset root.
    std::string assetPath(const std::string& file) const;
    // The folder pictures and sounds are found in: --assets, else the settings' assetRoot.
    const std::string& assetRoot() const { return options_.assets.empty() ? settings_.assetRoot : options_.assets; }
    // The folder of the running program (empty when the system cannot tell).
    static std::string programFolder();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    void teardown();
    bool openWindow();
    void updateLetterbox();
    void pollEvents();
    AppSettings settings_;
    RunOptions options_;
    std::function<void()> gameStart_;
    bool exitRequested_ = false;
    std::unique_ptr<Impl> impl_;
};

// The running app.
App& app();
bool hasApp();

}  // namespace eng

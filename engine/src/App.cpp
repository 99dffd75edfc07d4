// The app's main loop and command line: start, frames, restart and shutdown. The window's side (SDL events,
// letterbox, drawing) is in AppWindow.cpp, the dispatch of touches in TouchDispatch.cpp.

#include "engine/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string_view>

#include "app_impl.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Controls.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Script.h"
#include "internal.h"

namespace eng {

namespace {
// Two lifetimes meet here. g_app is set by App's constructor and cleared by its destructor.
// g_engine exists from start() to shutdown() and is replaced by restart(), so a reference taken
// from engine() must not be kept across a restart.
App* g_app = nullptr;
std::unique_ptr<Engine> g_engine;
}  // namespace

// Dereferences without a check: code that may run before start() or after shutdown() has to ask
// engineReady() first, as app() needs hasApp().
Engine& engine() { return *g_engine; }
bool engineReady() { return g_engine != nullptr; }
App& app() { return *g_app; }
bool hasApp() { return g_app != nullptr; }

// The virtual clock, which stepFrame() advances. It reads 0 while there is no engine.
double nowMs() { return g_engine ? g_engine->now : 0; }
long long frameCount() { return g_engine ? g_engine->frames : 0; }

void endEvent() {
    if (g_engine) scenes().endEvent();
}

// Built at the first call and shared by all runs of the process. It outlives each Engine, so
// teardown() has to empty it explicitly.
SceneManager& scenes() {
    static SceneManager s;
    return s;
}

// An absolute path comes back unchanged, and so does an empty name, which would otherwise turn
// into the asset folder itself.
std::string resolveAsset(const std::string& file) {
    if (!g_app || file.empty() || file[0] == '/') return file;
    return joinPath(g_app->assetRoot(), file);
}

std::string hiResName(const std::string& file, const std::string& suffix) {
    auto dot = file.find_last_of('.');
    auto slash = file.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + suffix;
    return file.substr(0, dot) + suffix + file.substr(dot);
}

// Stays quiet once run() has reported that the whole asset folder is empty, as that one line
// stands for all missing files.
void logMissingAsset(const std::string& line) {
    if (!g_app || !g_app->impl().noAssets) logOnce(line);
}

// Remembers each answer by the name as given, misses included, so the disk is asked once per name.
// A file added during the run after a miss is not seen.
bool assetExists(const std::string& file) {
    static std::map<std::string, bool> known;
    auto it = known.find(file);
    if (it != known.end()) return it->second;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    bool ok = !file.empty() && std::filesystem::is_regular_file(resolveAsset(file), ec);
    if (!ok) logMissingAsset("Missing picture: " + file);
    known[file] = ok;
    return ok;
}

// Valid only from the point in start() or restart() that makes the Context until teardown() drops
// it.
Context& game() { return *g_app->impl().game; }

App::App(AppSettings s) : settings_(std::move(s)), impl_(std::make_unique<Impl>()) { g_app = this; }

App::~App() {
    // Runs while g_app still points here, so that code called during the teardown can still reach
    // app().
    shutdown();
    if (g_app == this) g_app = nullptr;
}

ScriptRunner& App::script() { return impl_->script; }

float App::deviceScale() const { return impl_->scale; }
float App::offsetX() const { return impl_->offX; }
float App::offsetY() const { return impl_->offY; }

std::string App::assetPath(const std::string& file) const { return resolveAsset(file); }

std::string App::programFolder() {
    char* base = SDL_GetBasePath();  // needs no SDL_Init
    if (!base) return {};
    // SDL hands over ownership of the string, so it is copied before it is freed.
    std::string folder = base;
    SDL_free(base);
    return folder;
}

namespace {

// One option of the command line: its name, the placeholder of its value (none for a switch), what it does, and how
// it is taken into the options (the error, or nothing when the value is taken).
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view what;
    // A plain function pointer rather than std::function, which lets the table below be constexpr.
    std::string (*take)(RunOptions&, const std::string&);
};

std::string takeSeed(RunOptions& o, const std::string& v) {
    char* end = nullptr;
    unsigned long long n = std::strtoull(v.c_str(), &end, 10);
    // A non-zero *end means that text was left over, as in "42x". The minus sign is tested because
    // strtoull accepts "-1" and wraps it round to a huge number.
    if (v.empty() || !end || *end || v[0] == '-') return "--seed " + v + ": N is a whole number, such as 42";
    o.seed = n;
    return {};
}

std::string takeScale(RunOptions& o, const std::string& v) {
    char* end = nullptr;
    float s = std::strtof(v.c_str(), &end);
    // Written as a negated range so that "nan", which strtof accepts, is refused too: every
    // comparison with it is false.
    if (v.empty() || !end || *end || !(s > 0 && s <= 16))
        return "--scale " + v +
               ": S is the device pixels per content unit, a number above 0 and at most 16 (1, 1.5, 2)";
    o.scale = s;
    return {};
}

// A switch sets its flag; a text option keeps its value as it stands.
template <bool RunOptions::*flag>
std::string setSwitch(RunOptions& o, const std::string&) {
    o.*flag = true;
    return {};
}

// The field is a template argument, so each text option gets a function of its own that fits
// Option::take without any captured state.
template <std::string RunOptions::*field>
std::string keepText(RunOptions& o, const std::string& v) {
    o.*field = v;
    return {};
}

// parseArgs(), usageLine() and usage() all read this table, and its order is the order of the
// help. usage() also extends the --assets, --lang and --scale rows by name, so renaming one of
// them means changing it there too.
constexpr Option kOptions[] = {
    {"--headless", "", "no window and no audio device: frames follow each other as fast as they compute",
     setSwitch<&RunOptions::headless>},
    {"--data-dir", "DIR", "the documents folder, where the saved files are kept (default: the per-user data folder)",
     keepText<&RunOptions::dataDir>},
    {"--assets", "DIR", "the folder of the pictures and sounds", keepText<&RunOptions::assets>},
    {"--lang", "CODE", "the language of the texts (default: the system's)", keepText<&RunOptions::lang>},
    {"--seed", "N", "the seed of every random number (default: the same at every run)", takeSeed},
    {"--scale", "S", "device pixels per content unit, above 0 and at most 16 (default: 1 headless)", takeScale},
    {"--script", "FILE", "plays the script FILE, then exits; a shot without a folder goes to the documents folder",
     keepText<&RunOptions::script>},
    {"--list-screens", "", "prints the identifier of every screen, then exits", setSwitch<&RunOptions::listScreens>},
    {"--help", "", "prints this, then exits (also -h)", setSwitch<&RunOptions::help>},
};

// The pointer leads into the static table and stays valid; null means that the option is unknown.
const Option* findOption(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const Option& opt : kOptions)
        if (opt.name == name) return &opt;
    return nullptr;
}

std::string usageLine(const std::string& program) {
    std::string line = "usage: " + program;
    for (const Option& opt : kOptions) {
        // Appended piece by piece: GCC 12 at -O3 takes `" " + std::string(...)` for an overlapping copy.
        line.append(" [").append(opt.name);
        if (!opt.value.empty()) line.append(" ").append(opt.value);
        line += "]";
    }
    return line;
}

// The part of a language code before its region ("es" of "es-MX" or "es_ES").
std::string_view languageOf(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

// A folder that holds none of the asset folders gives only placeholders and silence: said once, naming the folder,
// instead of once for each missing file. True when it was said.
bool reportAssets(const AppSettings& s, const std::string& root) {
    // An app that declares no asset folders gives nothing to judge by, so nothing is reported.
    if (s.assetFolders.empty()) return false;
    std::string names;
    for (const std::string& f : s.assetFolders) {
        std::error_code ec;
        // A single folder that exists is enough to treat the root as good; files missing from it
        // are then logged one by one.
        if (std::filesystem::is_directory(joinPath(root, f), ec)) return false;
        // Builds "a/ nor b/" for two folders, which the message below opens with "neither".
        names += (names.empty() ? "" : " nor ") + f + "/";
    }
    log("No pictures or sounds in " + root + ": it holds " + (s.assetFolders.size() > 1 ? "neither " : "no ") + names +
        "; pictures are drawn as placeholders and sounds are silent");
    return true;
}

// Only reports: the code stays in the options as given. The region is ignored, so "es-MX" passes
// when "es" is listed.
void reportLanguage(const AppSettings& s, const std::string& code) {
    if (code.empty() || s.languages.empty()) return;
    for (const auto& language : s.languages)
        if (language.first == languageOf(code)) return;
    log("--lang " + code + ": there are no texts in that language; " + s.languages.front().second +
        " is used in its place");
}

}  // namespace

// Returns the options, or nothing with the reason in `error`. Arguments are taken from left to
// right, so an option given twice keeps its last value.
std::optional<RunOptions> App::parseArgs(int argc, char** argv, std::string& error) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // `--scale=2` is `--scale 2`, as most command lines take it.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        // Without an equals sign the length is npos, and substr takes the whole argument. For
        // "--scale=2" the name is "--scale" and the value below is "2".
        const std::string a = arg.substr(0, equals);
        const Option* opt = findOption(a);
        if (!opt) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        std::string value;
        if (opt->value.empty()) {
            if (equals != std::string::npos) {
                error = arg + ": " + a + " takes no value";
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            // Steps over the argument it consumes. A word with a single dash is accepted as a
            // value, so "--seed -5" reaches takeSeed(), which refuses it with its own message.
            value = argv[++i];
        }
        // The next option is not this one's value: `--lang --script x.txt` lacks the language, as `--lang=` does.
        if (!opt->value.empty() && value.empty()) {
            error = a + " needs a value: " + a + " ";
            error.append(opt->value);
            return std::nullopt;
        }
        error = opt->take(o, value);
        if (!error.empty()) return std::nullopt;
    }
    return o;
}

std::string App::usage(const std::string& program) const {
    std::string out = usageLine(program) + "\n\n";
    for (const Option& opt : kOptions) {
        std::string left = "  ";
        left.append(opt.name);
        if (!opt.value.empty()) left.append(" ").append(opt.value);
        // Aligns the descriptions at column 20, or two spaces past the name if that is longer. "
        // --data-dir DIR" has 16 characters and is padded to 20.
        left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
        std::string what(opt.what);
        if (opt.name == "--assets") {
            if (!settings_.assetFolders.empty()) {
                what += ", which holds";
                for (std::size_t k = 0; k < settings_.assetFolders.size(); ++k)
                    what += (k ? " and " : " ") + settings_.assetFolders[k] + "/";
            }
            if (!settings_.assetVariable.empty()) what += " (also " + settings_.assetVariable + ")";
        } else if (opt.name == "--lang" && !settings_.languages.empty()) {
            what += ": ";
            for (std::size_t k = 0; k < settings_.languages.size(); ++k)
                what += (k ? ", " : "") + settings_.languages[k].first + " (" + settings_.languages[k].second + ")";
        } else if (opt.name == "--scale") {
            // Goes in before the last character, so the text of the --scale row has to end with
            // its closing parenthesis: "(default: 1 headless" is continued inside it.
            what.insert(what.size() - 1, ", " + std::to_string(settings_.windowScale) + " in a window");
        }
        out += left + what + "\n";
    }
    return out + "\nA value may also follow its option after an equals sign: --scale=2.\n";
}

// The option wins over the environment variable, and a variable that is set but empty counts as
// unset. Returns the error text, empty when all is well. If neither names a folder, o.assets stays
// empty and run() falls back on settings_.assetRoot.
std::string App::chooseAssets(RunOptions& o) const {
    // Remembers where the folder came from, so that the error names the option or the variable
    // that has to be corrected.
    std::string namedBy = "--assets";
    if (o.assets.empty() && !settings_.assetVariable.empty()) {
        if (const char* v = std::getenv(settings_.assetVariable.c_str()); v && *v) {
            o.assets = v;
            namedBy = settings_.assetVariable;
        }
    }
    std::error_code ec;
    if (o.assets.empty() || std::filesystem::is_directory(o.assets, ec)) return {};
    if (std::filesystem::exists(o.assets, ec))
        return namedBy + " " + o.assets + ": not a folder (it names the folder that holds the pictures and sounds)";
    return namedBy + " " + o.assets + ": no such folder (it holds the pictures and sounds)";
}

// Replaces the whole engine by a new one that holds an empty stage. The clock and the frame count
// start at 0 again, which restart() makes up for.
static void resetEngine() {
    g_engine = std::make_unique<Engine>();
    g_engine->stage = std::make_shared<Group>();
    g_engine->stage->name = "stage";
}

// Brings things up in order of need: SDL, random numbers, engine, audio, window, and last the
// game, whose start function may use all of them. After a false return, shutdown() releases
// whatever had been made.
bool App::start(const RunOptions& o, std::function<void()> gameStart) {
    options_ = o;
    gameStart_ = std::move(gameStart);
    exitRequested_ = false;
    tuneHeap();
    if (!impl_->sdlUp) {
        // Without these hints SDL may also report a finger as a mouse, or the mouse as a finger.
        // pollEvents() handles both kinds, so one press would arrive as two touches.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (o.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // A headless run asks for no video, so it works on a machine without a display. Audio is
        // absent from both cases because Audio::init() starts that subsystem itself.
        Uint32 flags = o.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (SDL_Init(flags) != 0) {
            if (o.headless) std::cerr << "SDL: " << SDL_GetError() << "\n";
            else reportNoDisplay(std::string("SDL starts no video driver here (") + SDL_GetError() + ")");
            return false;
        }
        if (!o.headless && !videoDriverAskedFor()) {
            // With no display to find, SDL falls back on its own to a driver that draws into memory: the run would
            // go on with no window and no word. One asked for by name (tests, the benchmark) is taken as it is.
            const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            if (driver == "offscreen" || driver == "dummy") {
                reportNoDisplay("SDL found none and fell back on its \"" + std::string(driver) +
                                "\" video driver, which shows nothing");
                // sdlUp is not set yet, so shutdown() would not quit SDL; it has to be done here.
                SDL_Quit();
                return false;
            }
        }
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        TTF_Init();
        impl_->sdlUp = true;
        catchExitSignals();  // after SDL_Init, whose own handlers would only turn two of them into a quit event
    }
    // Comes before the game's code, so that its first draws repeat too. With no --seed the default
    // seed applies, and runs are alike.
    seedRandom(o.seed.value_or(settings_.defaultSeed));
    resetEngine();
    audio().init(!o.headless);
    audio().setReservedChannels(settings_.reservedChannels);
    if (o.headless) {
        impl_->scale = o.scale.value_or(1.f);
        impl_->offX = impl_->offY = 0;
    } else if (!impl_->window && !openWindow()) {
        return false;
    }
    impl_->game = std::make_unique<Context>(g_engine->stage);
    if (gameStart_) gameStart_();
    endEvent();
    return true;
}

// Empties the run but keeps SDL, the window and the audio device for restart(). Without an engine
// it does nothing, which lets shutdown() be called again.
void App::teardown() {
    if (!g_engine) return;
    scenes().shutdown();
    particles().cleanUp();
    // There is no game yet when start() failed at the window.
    if (impl_->game) impl_->game->end();
    g_engine->scheduler.clear();
    g_engine->stage->clear();
    // Channel 0 stands for all channels.
    audio().stop(0);
    g_engine->focus.clear();
    g_engine->alert.reset();
    // Touches still waiting belong to the old stage and must not reach the next one.
    impl_->queue.clear();
    impl_->starts.clear();
    impl_->game.reset();
    scenes().collect();
}

void App::restart() {
    // Goes out first, because the notice travels through the scheduler, which teardown() clears.
    notify(SystemEvent::exit);
    teardown();
    // The same seed as at the start, so a restarted game draws the same random numbers again.
    seedRandom(options_.seed.value_or(settings_.defaultSeed));
    // Read before resetEngine(), which destroys the engine that holds them.
    double now = g_engine->now;
    long long frames = g_engine->frames;
    resetEngine();
    g_engine->now = now;  // the clock runs on, so that logs stay in order
    g_engine->frames = frames;
    audio().init(!options_.headless);
    audio().setReservedChannels(settings_.reservedChannels);
    impl_->game = std::make_unique<Context>(g_engine->stage);
    if (gameStart_) gameStart_();
    endEvent();
}

// May be called repeatedly: run() ends with it and the destructor calls it again. Each handle is
// reset once released, so a second call finds nothing to free.
void App::shutdown() {
    teardown();
    audio().shutdown();
    g_engine.reset();
    // The Renderer objects go before the SDL renderers they draw with, and those before their
    // surface or window.
    impl_->renderer.reset();
    impl_->shotRenderer.reset();
    if (impl_->shotSdl) SDL_DestroyRenderer(impl_->shotSdl);
    if (impl_->shotSurface) SDL_FreeSurface(impl_->shotSurface);
    impl_->shotSdl = nullptr;
    impl_->shotSurface = nullptr;
    if (impl_->sdl) SDL_DestroyRenderer(impl_->sdl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->sdl = nullptr;
    impl_->window = nullptr;
    if (impl_->sdlUp) {
        // SDL_ttf needs its fonts closed before TTF_Quit.
        clearFonts();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
        impl_->sdlUp = false;
    }
}

void App::notify(SystemEvent e) {
    if (!g_engine) return;
    g_engine->scheduler.notify(e);
}

// One frame of the virtual clock. Time moves by frameMs(), not by the time measured, so a script
// sees the same times on a slow machine as on a fast one. Input comes first, then timers, tweens
// and listeners, so what a touch changes is seen by the later steps of the same frame.
void App::stepFrame() {
    if (!g_engine) return;
    if (!exitRequested_ && takeExitSignal()) {
        // An exit signal: the exit notice, then the run ends.
        notify(SystemEvent::exit);
        exitRequested_ = true;
        return;
    }
    Engine& en = *g_engine;
    scenes().collect();
    double dt = frameMs();
    en.now += dt;
    en.frames++;
    // The queue is moved out before dispatch: whatever a handler adds to it waits for the next
    // frame, and cannot disturb this loop.
    auto queue = std::move(impl_->queue);
    impl_->queue.clear();
    for (auto& in : queue) dispatchTouch(in.phase, in.x, in.y, in.id);
    en.scheduler.runTimers(en.now);
    en.scheduler.runTweens(en.now);
    en.scheduler.runFrameListeners(dt);
    // Goes by index and reads the size each time, since advancing a sprite may run code that adds
    // another, which would invalidate iterators. The locked pointer keeps the sprite alive during
    // its step.
    for (std::size_t i = 0; i < en.sprites.size(); ++i) {
        auto s = en.sprites[i].lock();
        if (s && !s->removed()) s->advance(en.now);
    }
    // Done after the loop, so that no index shifts under it. A stopped sprite leaves the list too,
    // and has to be added again to play on.
    std::erase_if(en.sprites, [](auto& w) {
        auto s = w.lock();
        return !s || s->removed() || !s->isPlaying();
    });
    for (std::size_t i = 0; i < en.scrollViews.size(); ++i)
        if (auto v = en.scrollViews[i].lock()) v->step(dt);
    std::erase_if(en.scrollViews, [](auto& w) {
        auto s = w.lock();
        return !s || s->removed();
    });
    particles().update(en.now, dt);
    audio().update(en.now);
    scenes().update(en.now);
    en.scheduler.sweep();
}

// Rounds up to whole frames: with frames of 20 ms, 50 ms takes 3. The small subtraction keeps a
// quotient such as 2.0000000001 from costing an extra frame. Zero or less runs none, and a
// requested exit ends it early.
void App::advance(double ms) {
    long long n = static_cast<long long>(std::ceil(ms / frameMs() - 1e-9));
    for (long long i = 0; i < n && !exitRequested_; ++i) stepFrame();
}

// Returns 2 for a bad command line, script path or asset folder, 1 when start() fails, and
// otherwise 0 or the script's own status. All that can be checked beforehand is checked before
// start(), so --help needs no display and a mistyped path opens no window.
int App::run(int argc, char** argv, std::function<void()> startFn) {
    const std::string program = argc > 0 ? argv[0] : "app";
    std::string error;
    auto o = parseArgs(argc, argv, error);
    if (!o) {
        std::cerr << error << "\n" << usageLine(program) << "\n" << program << " --help says what each option does\n";
        return 2;
    }
    if (o->help) {
        std::cout << usage(program);
        return 0;
    }
    if (o->listScreens) {
        for (auto& id : screenIds()) std::cout << id << "\n";
        return 0;
    }
    if (!o->script.empty() && !std::filesystem::is_regular_file(o->script)) {
        std::cerr << "no script " << o->script << "\n";
        return 2;
    }
    error = chooseAssets(*o);
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 2;
    }
    // Set before start(), so that the game's first missing files are already covered by the single
    // report.
    impl_->noAssets = reportAssets(settings_, o->assets.empty() ? settings_.assetRoot : o->assets);
    reportLanguage(settings_, o->lang);
    if (!start(*o, std::move(startFn))) return 1;
    int status = 0;
    if (!o->script.empty()) {
        status = impl_->script.runFile(o->script, *this);
    } else if (o->headless) {
        while (!exitRequested_) stepFrame();
    } else {
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 next = SDL_GetPerformanceCounter();
        // Counter ticks per frame: at 60 fps a counter of 1,000,000,000 ticks a second gives
        // 16,666,666. settings_.fps has to be at least 1.
        Uint64 step = freq / static_cast<Uint64>(settings_.fps);
        while (!exitRequested_) {
            pollEvents();
            if (exitRequested_ || takeExitSignal()) break;  // the exit notice follows the loop
            stepFrame();
            draw(impl_->sdl, impl_->scale, impl_->offX, impl_->offY);
            SDL_RenderPresent(impl_->sdl);
            // The deadline moves on by a fixed step rather than from the present moment, so a
            // slightly late frame is made up by shorter waits.
            next += step;
            Uint64 now = SDL_GetPerformanceCounter();
            // The counters are unsigned, so they are compared before they are subtracted. At 60
            // fps the limit of five steps below is about 83 ms.
            if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
            else if (now - next > step * 5) next = now;  // fell far behind: don't race to catch up
        }
        notify(SystemEvent::exit);
    }
    shutdown();
    return status;
}

}  // namespace eng

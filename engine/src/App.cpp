// The app's main loop and command line: start, frames, restart and shutdown. The window's side (SDL events,
// letterbox, drawing) is in AppWindow.cpp, the dispatch of touches in TouchDispatch.cpp.

#include "engine/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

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
App* g_app = nullptr;
std::unique_ptr<Engine> g_engine;
}  // namespace

Engine& engine() { return *g_engine; }
bool engineReady() { return g_engine != nullptr; }
App& app() { return *g_app; }
bool hasApp() { return g_app != nullptr; }

double nowMs() { return g_engine ? g_engine->now : 0; }
long long frameCount() { return g_engine ? g_engine->frames : 0; }

void endEvent() {
    if (g_engine) scenes().endEvent();
}

SceneManager& scenes() {
    static SceneManager s;
    return s;
}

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

bool assetExists(const std::string& file) {
    static std::map<std::string, bool> known;
    auto it = known.find(file);
    if (it != known.end()) return it->second;
    std::error_code ec;
    bool ok = !file.empty() && std::filesystem::is_regular_file(resolveAsset(file), ec);
    if (!ok) logOnce("Missing picture: " + file);
    known[file] = ok;
    return ok;
}

Context& game() { return *g_app->impl().game; }

App::App(AppSettings s) : settings_(std::move(s)), impl_(std::make_unique<Impl>()) { g_app = this; }

App::~App() {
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
    std::string folder = base;
    SDL_free(base);
    return folder;
}

std::optional<RunOptions> App::parseArgs(int argc, char** argv, std::string& error) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--list-screens") o.listScreens = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (!end || *end) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--scale") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            float s = std::strtof(v.c_str(), &end);
            if (!end || *end || s <= 0 || s > 16) {
                error = "--scale needs a number from 0 to 16";
                return std::nullopt;
            }
            o.scale = s;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

static void resetEngine() {
    g_engine = std::make_unique<Engine>();
    g_engine->stage = std::make_shared<Group>();
    g_engine->stage->name = "stage";
}

bool App::start(const RunOptions& o, std::function<void()> gameStart) {
    options_ = o;
    gameStart_ = std::move(gameStart);
    exitRequested_ = false;
    tuneHeap();
    if (!impl_->sdlUp) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (o.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        Uint32 flags = o.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (SDL_Init(flags) != 0) {
            std::cerr << "SDL: " << SDL_GetError() << "\n";
            return false;
        }
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        TTF_Init();
        impl_->sdlUp = true;
        catchExitSignals();  // after SDL_Init, whose own handlers would only turn two of them into a quit event
    }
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

void App::teardown() {
    if (!g_engine) return;
    scenes().shutdown();
    particles().cleanUp();
    if (impl_->game) impl_->game->end();
    g_engine->scheduler.clear();
    g_engine->stage->clear();
    audio().stop(0);
    g_engine->focus.clear();
    g_engine->alert.reset();
    impl_->queue.clear();
    impl_->starts.clear();
    impl_->game.reset();
    scenes().collect();
}

void App::restart() {
    notify(SystemEvent::exit);
    teardown();
    seedRandom(options_.seed.value_or(settings_.defaultSeed));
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

void App::shutdown() {
    teardown();
    audio().shutdown();
    g_engine.reset();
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
    auto queue = std::move(impl_->queue);
    impl_->queue.clear();
    for (auto& in : queue) dispatchTouch(in.phase, in.x, in.y, in.id);
    en.scheduler.runTimers(en.now);
    en.scheduler.runTweens(en.now);
    en.scheduler.runFrameListeners(dt);
    for (std::size_t i = 0; i < en.sprites.size(); ++i) {
        auto s = en.sprites[i].lock();
        if (s && !s->removed()) s->advance(en.now);
    }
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

void App::advance(double ms) {
    long long n = static_cast<long long>(std::ceil(ms / frameMs() - 1e-9));
    for (long long i = 0; i < n && !exitRequested_; ++i) stepFrame();
}

int App::run(int argc, char** argv, std::function<void()> startFn) {
    std::string error;
    auto o = parseArgs(argc, argv, error);
    if (!o) {
        std::cerr
            << error << "\n"
            << "usage: " << (argc > 0 ? argv[0] : "app")
            << " [--headless] [--data-dir DIR] [--assets DIR] [--lang CODE] [--seed N] [--scale S] [--script FILE]"
               " [--list-screens]\n";
        return 2;
    }
    if (o->listScreens) {
        for (auto& id : screenIds()) std::cout << id << "\n";
        return 0;
    }
    if (!o->script.empty() && !std::filesystem::is_regular_file(o->script)) {
        std::cerr << "no script " << o->script << "\n";
        return 2;
    }
    if (!start(*o, std::move(startFn))) return 1;
    int status = 0;
    if (!o->script.empty()) {
        status = impl_->script.runFile(o->script, *this);
    } else if (o->headless) {
        while (!exitRequested_) stepFrame();
    } else {
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 next = SDL_GetPerformanceCounter();
        Uint64 step = freq / static_cast<Uint64>(settings_.fps);
        while (!exitRequested_) {
            pollEvents();
            if (exitRequested_ || takeExitSignal()) break;  // the exit notice follows the loop
            stepFrame();
            draw(impl_->sdl, impl_->scale, impl_->offX, impl_->offY);
            SDL_RenderPresent(impl_->sdl);
            next += step;
            Uint64 now = SDL_GetPerformanceCounter();
            if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
            else if (now - next > step * 5) next = now;  // fell far behind: don't race to catch up
        }
        notify(SystemEvent::exit);
    }
    shutdown();
    return status;
}

}  // namespace eng

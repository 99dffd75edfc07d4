#include "engine/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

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

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    SDL_Surface* shotSurface = nullptr;
    SDL_Renderer* shotSdl = nullptr;
    std::unique_ptr<Renderer> shotRenderer;
    std::unique_ptr<Context> game;
    ScriptRunner script;
    struct Input {
        Phase phase;
        float x, y;
        int id;
    };
    std::vector<Input> queue;
    std::map<int, Point> starts;
    bool suspended = false;
    bool sdlUp = false;
    float scale = 1, offX = 0, offY = 0;
};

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
    } else if (!impl_->window) {
        float s = o.scale.value_or(static_cast<float>(settings_.windowScale));
        int w = static_cast<int>(settings_.contentWidth * s), h = static_cast<int>(settings_.contentHeight * s);
        impl_->window = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!impl_->window) {
            std::cerr << "SDL window: " << SDL_GetError() << "\n";
            return false;
        }
        impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!impl_->sdl) impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl_->sdl) {
            std::cerr << "SDL renderer: " << SDL_GetError() << "\n";
            return false;
        }
        impl_->renderer = std::make_unique<Renderer>(impl_->sdl, s);
        updateLetterbox();
    }
    impl_->game = std::make_unique<Context>(g_engine->stage);
    if (gameStart_) gameStart_();
    endEvent();
    return true;
}

void App::updateLetterbox() {
    if (!impl_->sdl || options_.headless) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    float s = std::min(w / settings_.contentWidth, h / settings_.contentHeight);
    if (s <= 0) s = 1;
    impl_->scale = s;
    impl_->offX = (w - settings_.contentWidth * s) / 2;
    impl_->offY = (h - settings_.contentHeight * s) / 2;
    if (impl_->renderer) impl_->renderer->setScale(s);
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

void App::injectTouch(Phase p, float x, float y, int id) { impl_->queue.push_back({p, x, y, id}); }

static void collectTargets(const DisplayObjectPtr& o, float x, float y, std::vector<DisplayObjectPtr>& out, bool& stop) {
    if (stop || o->removed()) return;
    if (auto g = std::dynamic_pointer_cast<Group>(o)) {
        if (!g->touchesEnabled) return;
        // A hidden group hides its hotspots too, unless it is itself hit-testable.
        if ((!g->visible || g->alpha <= 0) && !g->hitTestable) return;
        bool inside = true;
        if (g->clipping) {
            Point l = g->contentToLocal({x, y});
            inside = g->clip.contains(l.x, l.y);
        }
        if (inside) {
            auto kids = g->children();
            for (auto it = kids.rbegin(); it != kids.rend() && !stop; ++it) collectTargets(*it, x, y, out, stop);
            if (!stop && g->takesTouches() && g->hitTest(x, y)) out.push_back(g);
        }
        if (g->blocksTouches) stop = true;
        return;
    }
    if (o->takesTouches() && o->hitTest(x, y)) out.push_back(o);
}

void App::dispatchTouch(Phase p, float x, float y, int id) {
    if (!g_engine) return;
    if (p == Phase::began) impl_->starts[id] = {x, y};
    Point st = impl_->starts.count(id) ? impl_->starts[id] : Point{x, y};
    TouchEvent ev{p, x, y, st.x, st.y, id, g_engine->now, nullptr};
    bool last = p == Phase::ended || p == Phase::cancelled;
    auto& focus = g_engine->focus;
    auto fit = focus.find(id);
    if (fit != focus.end()) {
        auto obj = fit->second.lock();
        if (obj && !obj->removed()) {
            ev.target = obj.get();
            auto h = obj->touchHandler();
            if (h) h(ev);
            endEvent();
            if (last) g_engine->focus.erase(id);
            if (last) impl_->starts.erase(id);
            return;
        }
        focus.erase(fit);
    }
    std::vector<DisplayObjectPtr> targets;
    bool stop = false;
    collectTargets(g_engine->stage, x, y, targets, stop);
    for (auto& t : targets) {
        if (t->removed() || !t->hasTouchHandler()) continue;
        ev.target = t.get();
        auto h = t->touchHandler();
        bool claimed = h(ev);
        if (claimed || g_engine->focus.count(id)) break;
    }
    // One touch is one event: when handlers down the list ask for a change each, the first one asked wins.
    endEvent();
    if (last) {
        g_engine->focus.erase(id);
        impl_->starts.erase(id);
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

void App::draw(SDL_Renderer* r, float scale, float offX, float offY) {
    Renderer* rr = nullptr;
    if (impl_->renderer && impl_->renderer->sdl() == r) rr = impl_->renderer.get();
    else if (impl_->shotRenderer && impl_->shotRenderer->sdl() == r) rr = impl_->shotRenderer.get();
    if (!rr) {
        impl_->shotRenderer = std::make_unique<Renderer>(r, scale);
        rr = impl_->shotRenderer.get();
    }
    rr->setScale(scale);
    rr->beginFrame();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
    if (g_engine) g_engine->stage->draw(*rr, Affine{scale, 0, 0, scale, offX, offY}, 1);
    rr->flush();
}

bool App::screenshot(const std::string& path) {
    if (!g_engine) return false;
    SDL_Surface* out = nullptr;
    if (options_.headless) {
        float s = impl_->scale;
        int w = static_cast<int>(std::lround(settings_.contentWidth * s)), h = static_cast<int>(std::lround(settings_.contentHeight * s));
        if (!impl_->shotSurface) {
            impl_->shotSurface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            impl_->shotSdl = SDL_CreateSoftwareRenderer(impl_->shotSurface);
            impl_->shotRenderer = std::make_unique<Renderer>(impl_->shotSdl, s);
        }
        draw(impl_->shotSdl, s, 0, 0);
        SDL_RenderPresent(impl_->shotSdl);
        out = impl_->shotSurface;
        return IMG_SavePNG(out, path.c_str()) == 0;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    draw(impl_->sdl, impl_->scale, impl_->offX, impl_->offY);
    out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    bool ok = IMG_SavePNG(out, path.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

void App::pollEvents() {
    SDL_Event e;
    auto toContent = [&](float px, float py) {
        // Window coordinates to renderer pixels (they differ on high-density screens), then through the letterbox.
        int ww = 1, wh = 1, rw = 1, rh = 1;
        SDL_GetWindowSize(impl_->window, &ww, &wh);
        SDL_GetRendererOutputSize(impl_->sdl, &rw, &rh);
        float dx = px * rw / ww, dy = py * rh / wh;
        return Point{(dx - impl_->offX) / impl_->scale, (dy - impl_->offY) / impl_->scale};
    };
    auto suspend = [&](bool s) {
        if (s == impl_->suspended) return;
        impl_->suspended = s;
        notify(s ? SystemEvent::suspend : SystemEvent::resume);
    };
    constexpr int kMouse = 1000;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            exitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) suspend(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) suspend(false);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateLetterbox();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Point p = toContent(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                injectTouch(Phase::began, p.x, p.y, kMouse);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) {
                Point p = toContent(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                injectTouch(Phase::moved, p.x, p.y, kMouse);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Point p = toContent(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                injectTouch(Phase::ended, p.x, p.y, kMouse);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(impl_->window, &ww, &wh);
            Point p = toContent(e.tfinger.x * ww, e.tfinger.y * wh);
            Phase ph = e.type == SDL_FINGERDOWN ? Phase::began : e.type == SDL_FINGERUP ? Phase::ended : Phase::moved;
            injectTouch(ph, p.x, p.y, static_cast<int>(e.tfinger.fingerId & 0x3fffffff));
            break;
        }
        default: break;
        }
    }
}

int App::run(int argc, char** argv, std::function<void()> startFn) {
    std::string error;
    auto o = parseArgs(argc, argv, error);
    if (!o) {
        std::cerr << error << "\n"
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

void App::pumpWindow() {
    if (options_.headless || !impl_->sdl) return;
    pollEvents();
    draw(impl_->sdl, impl_->scale, impl_->offX, impl_->offY);
    SDL_RenderPresent(impl_->sdl);
}

}  // namespace eng

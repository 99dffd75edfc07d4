// The game's benchmark, run by hand (see README.md): every screen of the game drawn at scale 2 with generated art
// of the right sizes for every picture it shows and their "@2" forms, on SDL's software renderer (and on OpenGL when
// a window can have it). It prints the time from start to the first frame, the cost of a frame on every screen and
// of the first frame after each change, the peak picture memory over the tour, the memory after an hour on the
// heaviest screens, and a busy screen drawn by the engine and by bare SDL calls, interleaved frame by frame.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/arranque.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The process's resident memory, from /proc.
double residentMiB() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A window's format: what the software renderer draws into on a real screen.
constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;
constexpr int kScale = 2;

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string name;
    // SDL's software renderer on a window (the dummy video driver's does, headless), or on a surface of a window's
    // format when no window can be made.
    explicit Target(int w, int h) : name("software") {
        if ((SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kWindowFormat);
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    Target(SDL_Window* win, SDL_Renderer* r) : window(win), renderer(r), name("opengl") {}
    ~Target() {
        // A window, and the renderer on it, end with the video subsystem.
        if (window && !(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) return;
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
};

// ---------------------------------------------------------------- generated art

struct PictureSize {
    int w = 0, h = 0;
};

void collect(const eng::DisplayObjectPtr& o, std::map<std::string, PictureSize>& out) {
    if (auto g = std::dynamic_pointer_cast<eng::Group>(o)) {
        for (auto& c : g->children()) collect(c, out);
        return;
    }
    auto keep = [&](const std::string& file, float w, float h) {
        PictureSize& p = out[file];
        p.w = std::max(p.w, static_cast<int>(std::ceil(w)));
        p.h = std::max(p.h, static_cast<int>(std::ceil(h)));
    };
    if (auto i = std::dynamic_pointer_cast<eng::Image>(o)) keep(i->file(), i->width(), i->height());
    else if (auto s = std::dynamic_pointer_cast<eng::Sprite>(o)) keep(s->sheetFile(), s->width() * 4, s->height() * 2);
}

// A picture with a soft edge and a gradient, so that blending and sampling do real work.
void writePicture(const fs::path& path, int w, int h, unsigned seed) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    Uint8 r = static_cast<Uint8>(60 + seed * 37 % 180), g = static_cast<Uint8>(60 + seed * 91 % 180);
    bool opaque = path.extension() == ".jpg";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = std::fabs(x - w / 2.f) / (w / 2.f), dy = std::fabs(y - h / 2.f) / (h / 2.f);
            float a = opaque ? 1.f : std::clamp(1.6f - 1.2f * std::max(dx, dy), 0.f, 1.f);
            px[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, r, g, static_cast<Uint8>(255 * x / std::max(1, w)), static_cast<Uint8>(a * 255));
        }
    // A photograph as JPEG, without alpha, as the game's own are; everything else as PNG with alpha.
    if (opaque) IMG_SaveJPG(s, path.string().c_str(), 90);
    else IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

std::string hiRes(const std::string& file) {
    auto dot = file.find_last_of('.');
    return dot == std::string::npos ? file + "@2" : file.substr(0, dot) + "@2" + file.substr(dot);
}

void goTo(const std::string& id) {
    eng::scenes().gotoScene(id);
    eng::scenes().endEvent();
}

// ---------------------------------------------------------------- the tour

struct ScreenCost {
    std::string id;
    double buildMs = 0, firstMs = 0, frameMs = 0;
};

double frame(eng::App& app, Target& t) {
    auto t0 = Clock::now();
    app.stepFrame();
    app.draw(t.renderer, kScale, 0, 0);
    SDL_RenderPresent(t.renderer);
    return msSince(t0);
}

std::vector<ScreenCost> tour(eng::App& app, Target& t, const std::vector<std::string>& ids, int frames) {
    std::vector<ScreenCost> out;
    std::string previous;
    for (const auto& id : ids) {
        ScreenCost c{id};
        // One first frame is one sample on a shared machine: the change from the screen before is made three
        // times, and the middle figure kept.
        std::vector<double> first;
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && !previous.empty()) {
                goTo(previous);
                frame(app, t);
                app.advance(eng::SceneManager::kEffectMs + 100);
            }
            auto t0 = Clock::now();
            goTo(id);
            if (k == 0) c.buildMs = msSince(t0);
            first.push_back(frame(app, t));
            app.advance(eng::SceneManager::kEffectMs + 100);
        }
        std::sort(first.begin(), first.end());
        c.firstMs = first[1];
        previous = id;
        std::vector<double> f;
        for (int i = 0; i < frames; ++i) f.push_back(frame(app, t));
        std::sort(f.begin(), f.end());
        c.frameMs = f[f.size() / 2];
        out.push_back(c);
    }
    return out;
}

void printCostliest(const char* title, std::vector<ScreenCost> costs, double ScreenCost::*field) {
    std::sort(costs.begin(), costs.end(),
              [&](const ScreenCost& a, const ScreenCost& b) { return a.*field > b.*field; });
    std::printf("  %s:", title);
    for (std::size_t i = 0; i < std::min<std::size_t>(10, costs.size()); ++i)
        std::printf(" %s %.1f%s", costs[i].id.c_str(), costs[i].*field, i + 1 < 10 ? "," : "");
    std::printf(" (ms)\n");
}

// ---------------------------------------------------------------- engine against bare SDL

const char* kWords =
    "A busy screen of the benchmark: forty pictures with alpha, two emitters of a few hundred particles and five "
    "wrapped text boxes over a full background.";

eng::ParticleType sparkType(eng::Blend b) {
    eng::ParticleType t;
    t.pictures = {"bench/spark.png"};
    t.width = t.height = 32;
    t.blend = b;
    t.speed = 40;
    t.speedVariation = 60;
    t.spread = 360;
    t.alpha = 0.8f;
    t.fadeOutSpeed = 0.5f;
    t.fadeOutDelay = 1000;
    t.scale = 0.5f;
    t.scaleVariation = 0.5f;
    t.turnSpeed = 30;
    t.lifetime = 3000;
    return t;
}

void busyScreen(eng::Screen& s) {
    s.image("bench/fondo.png", 568, 384, 240, 160);
    for (int i = 0; i < 40; ++i) {
        auto img = s.image("bench/pieza.png", 64, 48, 30.f + (i % 8) * 60, 30.f + (i / 8) * 60);
        img->alpha = 0.5f + 0.01f * i;
        img->rotation = static_cast<float>(i * 9);
    }
    for (int k = 0; k < 2; ++k) {
        std::string name = "emisor" + std::to_string(k);
        s.emitter(name, s.group(),
                  {.x = 120.f + 240 * k, .y = 160, .loop = true, .shape = eng::EmissionShape::disc, .radius = 60});
        eng::particles().defineType("chispa" + std::to_string(k),
                                    sparkType(k ? eng::Blend::additive : eng::Blend::normal));
        eng::particles().attach(name, "chispa" + std::to_string(k), 100, 99999, 0);
        eng::particles().start(name);
    }
    for (int i = 0; i < 5; ++i)
        s.text({.text = kWords, .font = "DejaVu Sans", .size = 14, .width = 150, .color = {255, 255, 255, 255}},
               90.f + 75 * i, 260);
}

// The busy screen's pictures drawn by the cheapest correct SDL calls: upright copies, and SDL_RenderCopyExF for
// what is turned (particles' positions are a stand-in of the same number and sizes).
struct Bare {
    SDL_Renderer* r;
    SDL_Texture *bg, *piece, *spark, *spark2;
    std::vector<SDL_Texture*> texts;
    TTF_Font* font;
    Bare(SDL_Renderer* rr, const std::string& root) : r(rr) {
        auto tex = [&](const char* f) {
            SDL_Texture* t = IMG_LoadTexture(r, (root + "/bench/" + f).c_str());
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return t;
        };
        bg = tex("fondo@2.png");
        piece = tex("pieza@2.png");
        spark = tex("spark@2.png");
        spark2 = tex("spark@2.png");
        SDL_SetTextureBlendMode(spark2, SDL_BLENDMODE_ADD);
        font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 28);
        for (int i = 0; i < 5; ++i) {
            SDL_Surface* s = font ? TTF_RenderUTF8_Blended_Wrapped(font, kWords, {255, 255, 255, 255}, 300) : nullptr;
            texts.push_back(s ? SDL_CreateTextureFromSurface(r, s) : nullptr);
            if (s) SDL_FreeSurface(s);
        }
    }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;
    ~Bare() {
        for (auto* t : texts)
            if (t) SDL_DestroyTexture(t);
        if (font) TTF_CloseFont(font);
        for (auto* t : {bg, piece, spark, spark2}) SDL_DestroyTexture(t);
    }
    void draw(int f, std::size_t particles) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_FRect full{-88, -64, 1136, 768};
        SDL_RenderCopyF(r, bg, nullptr, &full);
        for (int i = 0; i < 40; ++i) {
            SDL_SetTextureAlphaMod(piece, static_cast<Uint8>((0.5 + 0.01 * i) * 255));
            SDL_FRect d{(30.f + (i % 8) * 60 - 32) * 2, (30.f + (i / 8) * 60 - 24) * 2, 128, 96};
            if (i == 0) SDL_RenderCopyF(r, piece, nullptr, &d);
            else SDL_RenderCopyExF(r, piece, nullptr, &d, i * 9.0, nullptr, SDL_FLIP_NONE);
        }
        for (std::size_t p = 0; p < particles; ++p) {
            float a = static_cast<float>(p) * 0.37f + f * 0.01f, d = static_cast<float>(p % 60);
            SDL_Texture* t = p % 2 ? spark2 : spark;
            SDL_SetTextureAlphaMod(t, 200);
            float side = 32 * (0.5f + 0.5f * (p % 7) / 7.f) * 2;
            SDL_FRect q{(240 + (p % 2 ? 120 : -120) + std::cos(a) * d) * 2, (160 + std::sin(a) * d) * 2, side, side};
            SDL_RenderCopyExF(r, t, nullptr, &q, p * 3.0, nullptr, SDL_FLIP_NONE);
        }
        for (int i = 0; i < 5; ++i) {
            int w = 0, h = 0;
            if (!texts[static_cast<std::size_t>(i)]) continue;
            SDL_QueryTexture(texts[static_cast<std::size_t>(i)], nullptr, nullptr, &w, &h);
            SDL_FRect d{(90.f + 75 * i - 75) * 2, 260 * 2 - h / 2.f, static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(r, texts[static_cast<std::size_t>(i)], nullptr, &d);
        }
        SDL_RenderPresent(r);
    }
};

std::unique_ptr<Target> openGlTarget() {
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 480 * kScale, 320 * kScale, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!w) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        if (r) SDL_DestroyRenderer(r);
        SDL_DestroyWindow(w);
        return nullptr;
    }
    return std::make_unique<Target>(w, r);
}

}  // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / "selva-bench-art";
    fs::remove_all(root);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    eng::registerScreen("BENCH_BUSY", busyScreen);
    std::vector<std::string> ids;
    for (auto& id : eng::screenIds())
        if (id.rfind("BENCH_", 0) != 0) ids.push_back(id);

    eng::AppSettings settings = selva::ajustesApp();
    eng::RunOptions o;
    o.headless = true;
    o.scale = kScale;
    o.dataDir = (root / "datos").string();
    fs::create_directories(o.dataDir);

    // 1. Without art, every screen once: the pictures each one shows, at their sizes. In a process of its own, as
    // the engine remembers for the process which pictures are missing.
    const fs::path art = root / "art";
    if (pid_t child = fork(); child == 0) {
        std::map<std::string, PictureSize> pictures;
        settings.assetRoot = (root / "nothing").string();
        eng::App app(settings);
        if (!app.start(o, selva::arrancar)) _exit(1);
        for (const auto& id : ids) {
            goTo(id);
            eng::scenes().finishTransition();
            collect(eng::stagePtr(), pictures);
        }
        for (const auto& line : eng::takeConsoleLines()) {
            const std::string tag = "Missing picture: ";
            if (line.rfind(tag, 0) == 0 && !pictures.count(line.substr(tag.size())))
                pictures[line.substr(tag.size())] = {64, 64};  // particles: no object gives their size
        }
        pictures["bench/fondo.png"] = {568, 384};
        pictures["bench/pieza.png"] = {64, 48};
        pictures["bench/spark.png"] = {32, 32};
        unsigned seed = 0;
        for (const auto& [file, size] : pictures) {
            if (file.empty() || size.w <= 0 || size.h <= 0) continue;
            writePicture(art / file, size.w, size.h, ++seed);
            writePicture(art / hiRes(file), size.w * 2, size.h * 2, seed);
        }
        std::printf("generated art: %zu picture files, each with its \"@2\" form, in %s\n", pictures.size(),
                    art.c_str());
        std::fflush(stdout);
        app.shutdown();
        _exit(0);
    } else {
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("generating the art failed\n");
            return 1;
        }
    }

    // 2. With the art: start to the first frame, then every screen on the software renderer.
    settings.assetRoot = art.string();
    eng::App app(settings);
    Target soft(480 * kScale, 320 * kScale);
    {
        auto t0 = Clock::now();
        if (!app.start(o, selva::arrancar)) return 1;
        frame(app, soft);
        std::printf("time from start to the first frame: %.1f ms (software renderer, scale %d, on %s of format %s)\n",
                    msSince(t0), kScale, soft.window ? "a window" : "a surface",
                    SDL_GetPixelFormatName(soft.window ? SDL_GetWindowPixelFormat(soft.window) : kWindowFormat));
    }
    // SELVA_BENCH_SCREENS=ID,ID,... measures those screens only (to profile a few of them).
    if (const char* only = std::getenv("SELVA_BENCH_SCREENS")) {
        std::string list = std::string(",") + only + ",";
        std::erase_if(ids, [&](const std::string& id) { return list.find("," + id + ",") == std::string::npos; });
    }
    std::vector<ScreenCost> costs = tour(app, soft, ids, 15);
    double worstFrame = 0, worstFirst = 0, worstBuild = 0;
    for (auto& c : costs) {
        worstFrame = std::max(worstFrame, c.frameMs);
        worstFirst = std::max(worstFirst, c.firstMs);
        worstBuild = std::max(worstBuild, c.buildMs);
    }
    std::printf("software renderer, scale %d, %zu screens (update and draw, median of 15 frames):\n", kScale,
                costs.size());
    printCostliest("costliest frames", costs, &ScreenCost::frameMs);
    printCostliest("costliest first frames after a change", costs, &ScreenCost::firstMs);
    printCostliest("costliest builds (pictures decoded)", costs, &ScreenCost::buildMs);
    std::printf("  worst frame %.1f ms, worst first frame %.1f ms, worst build %.1f ms (budget at 60 fps: 16.7 ms)\n",
                worstFrame, worstFirst, worstBuild);
    std::printf("peak picture memory over the tour: %.1f MiB (now %.1f MiB; process resident %.1f MiB)\n",
                mib(eng::peakPictureBytes()), mib(eng::pictureBytes()), residentMiB());

    // 3. An hour on each of the three heaviest screens, a frame drawn every ten seconds of it.
    {
        std::sort(costs.begin(), costs.end(),
                  [](const ScreenCost& a, const ScreenCost& b) { return a.frameMs > b.frameMs; });
        auto t0 = Clock::now();
        for (std::size_t i = 0; i < std::min<std::size_t>(3, costs.size()); ++i) {
            goTo(costs[i].id);
            for (int s = 0; s < 360; ++s) {
                app.advance(10000 - app.frameMs());
                frame(app, soft);
            }
            std::printf("after an hour on %s: pictures %.1f MiB, process resident %.1f MiB\n", costs[i].id.c_str(),
                        mib(eng::pictureBytes()), residentMiB());
        }
        std::printf("  (three hours of game time took %.1f s)\n", msSince(t0) / 1000);
    }

    // 4. OpenGL, when a window can have it. (The app keeps a renderer for the last target it drew into: every
    // target here lasts until the app is shut down.)
    std::unique_ptr<Target> gl = openGlTarget();
    if (gl) {
        std::vector<ScreenCost> glCosts = tour(app, *gl, ids, 15);
        std::printf("OpenGL renderer, scale %d:\n", kScale);
        printCostliest("costliest frames", glCosts, &ScreenCost::frameMs);
        printCostliest("costliest first frames after a change", glCosts, &ScreenCost::firstMs);
    } else {
        std::printf("OpenGL renderer: not available here (%s)\n", SDL_GetError());
    }

    // 5. The busy screen: the engine and bare SDL, one frame each in turn, into the same window format.
    {
        goTo("BENCH_BUSY");
        app.advance(3000);  // particles reach their steady number
        std::size_t live = eng::particles().liveParticles();
        Target& engineSide = soft;
        Target bareSide(480 * kScale, 320 * kScale);
        Bare bare(bareSide.renderer, art.string());
        frame(app, engineSide);
        bare.draw(0, live);
        double engineMs = 0, bareMs = 0;
        const int frames = 200;
        for (int f = 0; f < frames; ++f) {
            engineMs += frame(app, engineSide);
            auto t0 = Clock::now();
            bare.draw(f, live);
            bareMs += msSince(t0);
        }
        std::printf(
            "busy screen (568x384 background, 39 turned pictures with alpha, %zu particles, 5 wrapped texts), "
            "software renderer at scale %d, interleaved:\n",
            live, kScale);
        std::printf("  engine (update and draw): %.2f ms a frame\n", engineMs / frames);
        std::printf("  bare SDL (draw only):     %.2f ms a frame\n", bareMs / frames);
        std::printf("  ratio engine / bare SDL:  %.2f\n", engineMs / bareMs);
    }
    app.shutdown();
    fs::remove_all(root);
    return 0;
}

// The game's benchmark, run by hand (see README.md): every screen of the game at scale 2 with art of the right size
// for every picture it shows and its "@2" form (generated, or noise with SELVA_BENCH_ART=noise), in the game's own
// window, shown as a player's is, on SDL's software renderer and on OpenGL where the window has it. Each renderer
// runs in a process of its own, launched as the game is, so that it prints what a player meets: the time from the
// launch to the first title frame on the screen, the wait at every change of screen (the new screen's build and its
// first frame, drawn and presented), the cost of a frame on every screen, the peak resident size of the process next
// to the peak picture memory, the memory after an hour on the costliest screens, and (software) a busy screen drawn
// by the engine and by bare SDL calls, interleaved frame by frame.
//
// usage: selva_bench                                    (SELVA_BENCH_ART=noise, SELVA_BENCH_SCREENS=ID,ID,...)
//        selva_bench --run software|opengl ART OUT      (one renderer's run; the first form launches these)

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/arranque.h"
#include "support/art.h"
#include "support/process.h"
#include "support/window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::mib;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

constexpr int kScale = 2;
constexpr double kFrameBudgetMs = 1000.0 / 30;  // the game's frame
constexpr int kPasses = 3;                      // changes to each screen; the middle wait is kept
constexpr int kUnavailable = 3;                 // a run's exit status when its renderer cannot be had here

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// ---------------------------------------------------------------- the tour

// One frame as the game's loop makes it: update, then events, draw and present.
double playerFrame(eng::App& app) {
    auto t0 = Clock::now();
    app.stepFrame();
    app.pumpWindow();
    return msSince(t0);
}

// A change of screen as a tap makes it: within one frame the new screen is built (its pictures decoded and made
// textures), then the frame is updated, drawn (both screens of the cross-fade) and presented. The player waits for
// all of it.
double change(eng::App& app, const std::string& id, double& buildMs) {
    auto t0 = Clock::now();
    eng::scenes().gotoScene(id);
    eng::scenes().endEvent();
    buildMs = msSince(t0);
    app.stepFrame();
    app.pumpWindow();
    return msSince(t0);
}

// The rest of the cross-fade and a moment after it: every frame drawn as the player sees it, or (`quick`) only the
// last, which is enough for the renderer to let go of the old screen.
void settle(eng::App& app, bool quick) {
    double t = 0;
    if (quick) {
        app.advance(eng::SceneManager::kEffectMs);
        t = eng::SceneManager::kEffectMs;
    }
    for (; t < eng::SceneManager::kEffectMs + 100; t += app.frameMs()) playerFrame(app);
}

struct ScreenCost {
    std::string id;
    std::vector<double> waits{}, builds{};
    double frameMs = 0;
    double waitMs() const { return median(waits); }
    double buildMs() const { return median(builds); }
};

// Every screen in turn, each change from the screen before, kPasses times over (the first with every frame of the
// cross-fade drawn): a screen's pictures are freed once the tour has gone a few screens on, so that every change
// decodes as a player's first visit does.
std::vector<ScreenCost> tour(eng::App& app, const std::vector<std::string>& ids, int frames) {
    std::vector<ScreenCost> out;
    for (const auto& id : ids) out.push_back({id});
    for (int pass = 0; pass < kPasses; ++pass)
        for (ScreenCost& c : out) {
            double build = 0;
            c.waits.push_back(change(app, c.id, build));
            c.builds.push_back(build);
            settle(app, pass > 0);
            if (pass > 0) continue;
            std::vector<double> f;
            for (int i = 0; i < frames; ++i) f.push_back(playerFrame(app));
            c.frameMs = median(f);
        }
    return out;
}

void printWorst(std::FILE* out, const char* title, std::vector<ScreenCost> costs, double (*figure)(const ScreenCost&)) {
    std::sort(costs.begin(), costs.end(),
              [&](const ScreenCost& a, const ScreenCost& b) { return figure(a) > figure(b); });
    std::fprintf(out, "  %s:", title);
    const std::size_t shown = std::min<std::size_t>(10, costs.size());
    for (std::size_t i = 0; i < shown; ++i)
        std::fprintf(out, " %s %.1f%s", costs[i].id.c_str(), figure(costs[i]), i + 1 < shown ? "," : "");
    std::fprintf(out, " (ms)\n");
}

void goTo(const std::string& id) {
    eng::scenes().gotoScene(id);
    eng::scenes().endEvent();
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

// A second window beside the game's, shown too, of the same format, for the bare SDL calls.
struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    BareWindow(int w, int h) {
        window = SDL_CreateWindow("bench: bare SDL", 0, 0, w, h, 0);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

void busyComparison(eng::App& app, const fs::path& art, std::FILE* out) {
    goTo("BENCH_BUSY");
    app.advance(3000);  // particles reach their steady number
    std::size_t live = eng::particles().liveParticles();
    BareWindow bareSide(480 * kScale, 320 * kScale);
    if (!bareSide.renderer) {
        std::fprintf(out, "busy screen: no second window for bare SDL (%s)\n", SDL_GetError());
        return;
    }
    Bare bare(bareSide.renderer, art.string());
    playerFrame(app);
    bare.draw(0, live);
    double engineMs = 0, bareMs = 0;
    const int frames = 200;
    for (int f = 0; f < frames; ++f) {
        engineMs += playerFrame(app);
        auto t0 = Clock::now();
        bare.draw(f, live);
        bareMs += msSince(t0);
    }
    std::fprintf(out,
                 "busy screen (568x384 background, 39 turned pictures with alpha, %zu particles, 5 wrapped texts), "
                 "software renderer at scale %d, interleaved, two windows of format %s:\n",
                 live, kScale, SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(bareSide.window)));
    std::fprintf(out, "  engine (update, draw, present): %.2f ms a frame\n", engineMs / frames);
    std::fprintf(out, "  bare SDL (draw, present):       %.2f ms a frame\n", bareMs / frames);
    std::fprintf(out, "  ratio engine / bare SDL:        %.2f\n", engineMs / bareMs);
}

std::vector<std::string> tourScreens() {
    std::vector<std::string> ids;
    for (auto& id : eng::screenIds())
        if (id.rfind("BENCH_", 0) != 0) ids.push_back(id);
    // SELVA_BENCH_SCREENS=ID,ID,... measures those screens only (to profile a few of them).
    if (const char* only = std::getenv("SELVA_BENCH_SCREENS")) {
        std::string list = std::string(",") + only + ",";
        std::erase_if(ids, [&](const std::string& id) { return list.find("," + id + ",") == std::string::npos; });
    }
    return ids;
}

// One renderer's run, in a process of its own: `out` is where its report (OUT.txt) and its figure of every screen
// (OUT.tsv) are written; the game's console lines go to this process's output.
int runOn(const std::string& renderer, const fs::path& art, const std::string& out, Clock::time_point mainStart) {
    std::FILE* report = std::fopen((out + ".txt").c_str(), "w");
    if (!report) return 1;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer.c_str());
    // A present costs what it costs, not the wait for the display's next refresh, which would round every figure up
    // to a whole refresh (SDL waits for it even on its software renderer when the game asks for vsync).
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    eng::AppSettings settings = selva::ajustesApp();
    settings.assetRoot = art.string();
    eng::RunOptions o;
    o.scale = kScale;
    o.dataDir = out + "-datos";
    fs::create_directories(o.dataDir);
    eng::App app(settings);
    if (!app.start(o, selva::arrancar)) {
        std::fprintf(report, "%s: the game's window could not be made (%s)\n", renderer.c_str(), SDL_GetError());
        return 1;
    }
    playerFrame(app);
    std::string how;
    double launchMs = bench::msSinceLaunch(how), fromMainMs = msSince(mainStart);
    SDL_Window* window = bench::gameWindow();
    std::string took = bench::rendererName(window);
    if (took != renderer) {
        std::fprintf(report, "%s renderer: not available here (the game's window took %s, SDL video driver %s)\n",
                     renderer.c_str(), took.c_str(), SDL_GetCurrentVideoDriver());
        app.shutdown();
        return kUnavailable;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    std::fprintf(report, "%s renderer, the game's window %dx%d of format %s shown (SDL video driver %s), scale %d:\n",
                 renderer.c_str(), w, h, SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(window)),
                 SDL_GetCurrentVideoDriver(), kScale);
    std::fprintf(report,
                 "  launch to the first title frame presented: %.1f ms (%.1f ms of it from the start of main; "
                 "measured %s)\n",
                 launchMs, fromMainMs, how.c_str());

    std::vector<std::string> ids = tourScreens();
    std::vector<ScreenCost> costs = tour(app, ids, 15);
    double worstWait = 0, worstFrame = 0;
    int over = 0;
    for (auto& c : costs) {
        worstWait = std::max(worstWait, c.waitMs());
        worstFrame = std::max(worstFrame, c.frameMs);
        over += c.waitMs() > kFrameBudgetMs;
    }
    std::fprintf(report, "  %zu screens, each reached %d times from the screen before it:\n", costs.size(), kPasses);
    printWorst(report, "longest waits at a change (build and first frame presented, the middle of three)", costs,
               [](const ScreenCost& c) { return c.waitMs(); });
    printWorst(report, "  of which the build", costs, [](const ScreenCost& c) { return c.buildMs(); });
    printWorst(report, "costliest frames (update, draw, present; median of 15)", costs,
               [](const ScreenCost& c) { return c.frameMs; });
    std::fprintf(report, "  worst wait %.1f ms (%d screens over the game's frame of %.1f ms), worst frame %.1f ms\n",
                 worstWait, over, kFrameBudgetMs, worstFrame);
    std::fprintf(report, "  peak over the tour: process resident %.1f MiB, pictures %.1f MiB (now %.1f and %.1f MiB)\n",
                 bench::peakResidentMiB(), mib(eng::peakPictureBytes()), bench::residentMiB(),
                 mib(eng::pictureBytes()));
    if (std::FILE* rows = std::fopen((out + ".tsv").c_str(), "w")) {
        for (auto& c : costs)
            std::fprintf(rows, "%s\t%.1f\t%.1f\t%.1f\n", c.id.c_str(), c.waitMs(), c.buildMs(), c.frameMs);
        std::fclose(rows);
    }

    // An hour on each of the three costliest screens, a frame drawn every ten seconds of it.
    std::sort(costs.begin(), costs.end(),
              [](const ScreenCost& a, const ScreenCost& b) { return a.frameMs > b.frameMs; });
    auto t0 = Clock::now();
    for (std::size_t i = 0; i < std::min<std::size_t>(3, costs.size()); ++i) {
        goTo(costs[i].id);
        for (int s = 0; s < 360; ++s) {
            app.advance(10000 - app.frameMs());
            playerFrame(app);
        }
        std::fprintf(report, "  after an hour on %s: pictures %.1f MiB, process resident %.1f MiB\n",
                     costs[i].id.c_str(), mib(eng::pictureBytes()), bench::residentMiB());
    }
    std::fprintf(report, "  (three hours of game time took %.1f s; peak resident since launch %.1f MiB)\n",
                 msSince(t0) / 1000, bench::peakResidentMiB());

    if (renderer == "software") busyComparison(app, art, report);
    app.shutdown();
    std::fclose(report);
    return 0;
}

struct Row {
    double wait = 0, build = 0, frame = 0;
};

std::map<std::string, Row> readRows(const std::string& file) {
    std::map<std::string, Row> rows;
    std::ifstream f(file);
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream s(line);
        std::string id;
        Row r;
        if (s >> id >> r.wait >> r.build >> r.frame) rows[id] = r;
    }
    return rows;
}

// Writes the art, runs each renderer in a process of its own, and prints what they wrote.
int lead() {
    const fs::path root = fs::temp_directory_path() / ("selva-bench-" + std::to_string(getpid()));
    const fs::path art = root / "art";
    fs::create_directories(root);
    std::vector<std::string> ids;
    for (auto& id : eng::screenIds())
        if (id.rfind("BENCH_", 0) != 0) ids.push_back(id);
    bench::Art kind = bench::artFromEnvironment();
    auto t0 = Clock::now();
    int files = bench::writeArt(
        art, kind, ids,
        {{"bench/fondo.png", {568, 384}}, {"bench/pieza.png", {64, 48}}, {"bench/spark.png", {32, 32}}});
    if (files < 0) {
        std::printf("writing the art failed\n");
        return 1;
    }
    std::printf("art (%s): %d picture files, each with its \"@2\" form, written in %.1f s\n", bench::artName(kind),
                files, msSince(t0) / 1000);
    std::fflush(stdout);
    int status = 0;
    std::vector<std::pair<std::string, std::map<std::string, Row>>> runs;
    for (std::string renderer : {"software", "opengl"}) {
        const std::string out = (root / renderer).string();
        int s = bench::runProgram({"--run", renderer, art.string(), out}, out + ".log");
        std::ifstream report(out + ".txt");
        std::printf("%s", std::string(std::istreambuf_iterator<char>(report), {}).c_str());
        if (s == 0) runs.emplace_back(renderer, readRows(out + ".tsv"));
        else if (s != kUnavailable) {
            std::printf("the %s run failed (exit status %d): its console is in %s.log\n", renderer.c_str(), s,
                        out.c_str());
            status = 1;
        }
        std::fflush(stdout);
    }
    if (!runs.empty()) {
        std::printf("every screen, ms: the wait at a change (of it the build) / a frame after it\n  %-18s", "screen");
        for (auto& [name, rows] : runs) std::printf("%24s", name.c_str());
        std::printf("\n");
        for (const auto& [id, first] : runs.front().second) {
            std::printf("  %-18s", id.c_str());
            for (auto& [name, rows] : runs) {
                Row r = rows.count(id) ? rows.at(id) : Row{};
                std::printf("   %6.1f (%5.1f) / %4.1f", r.wait, r.build, r.frame);
            }
            std::printf("\n");
        }
    }
    if (status == 0) fs::remove_all(root);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto mainStart = Clock::now();
    eng::registerScreen("BENCH_BUSY", busyScreen);
    if (argc == 5 && std::string(argv[1]) == "--run") return runOn(argv[2], argv[3], argv[4], mainStart);
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s (or --run software|opengl ART OUT, which it runs itself)\n", argv[0]);
        return 2;
    }
    return lead();
}

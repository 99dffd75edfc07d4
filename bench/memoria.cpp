// The game's memory over long play, run by hand: the real game in its own window, shown as a player's is (under the
// dummy video driver, a window of SDL's software renderer), with art of every picture's size and its "@2" form
// (generated, or noise with SELVA_BENCH_ART=noise), on the virtual clock, every frame it shows drawn and presented
// by the renderer the game picks (or the one named), so that textures that pile up show in the process's size.
//   1. A survey: one virtual minute on every screen, a frame drawn every second, ranked by how much the heap grew.
//   2. An hour (or the minutes given) on each of the five that grew most (or the screens named), a frame drawn every
//      second, with the figures every ten minutes.
//   3. Three hundred (or N) changes of screen over the game's scenes at the game's pace: every frame drawn and
//      presented, at the game's frame rate in real time (--fast: as fast as they draw), with the figures every fifty.
// The figures: resident size now and its peak since launch, the heap in use, and the engine's picture memory.
// usage: memoria_bench [--minutes M] [--changes N] [--fast] [--renderer software|opengl] [--no-survey] [SCREEN...]

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/arranque.h"
#include "support/art.h"
#include "support/process.h"
#include "support/window.h"

namespace {

using bench::mib;

// The figures go to the output the program was started with; the game's console lines (every missing sound) to
// nowhere.
std::FILE* g_out = stdout;

constexpr double kDrawEveryMs = 1000;  // on a long stay, one frame drawn a second of game time

std::string figures() {
    char s[128];
    std::snprintf(s, sizeof s, "%7.1f %7.1f %7.2f %6.1f", bench::residentMiB(), bench::peakResidentMiB(),
                  bench::heapMiB(), mib(eng::pictureBytes()));
    return s;
}

constexpr const char* kFigureNames = "resident, peak resident, heap in use, pictures (MiB)";

// A stay of ms on the current screen: every frame updated, one a second drawn and presented.
void stay(eng::App& app, double ms) {
    for (double t = 0; t < ms; t += kDrawEveryMs) {
        app.advance(std::min(kDrawEveryMs, ms - t));
        app.pumpWindow();
    }
}

// Frames as the game's loop makes them: updated, drawn and presented, at its pace unless `fast`.
struct Pace {
    bool fast = false;
    Uint64 next = SDL_GetPerformanceCounter();
    void frame(eng::App& app) {
        app.stepFrame();
        app.pumpWindow();
        if (fast) return;
        next += static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) * app.frameMs() / 1000);
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / SDL_GetPerformanceFrequency()));
        else next = now;
    }
};

void go(eng::App& app, const std::string& id, Pace* pace = nullptr) {
    eng::scenes().gotoScene(id, "crossfade");
    eng::scenes().endEvent();
    if (!pace) {
        stay(app, eng::SceneManager::kEffectMs + 200);
        return;
    }
    for (double t = 0; t < eng::SceneManager::kEffectMs + 200; t += app.frameMs()) pace->frame(app);
}

bool isPopup(const std::string& id) { return id.rfind("POP", 0) == 0; }

bool isGameScene(const std::string& id) {
    return id.size() > 4 && id[0] == 'E' && id[1] >= '1' && id[1] <= '6' && id[2] >= '0' && id[2] <= '9';
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 60;
    int changes = 300;
    bool survey = true;
    Pace pace;
    std::vector<std::string> named;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--minutes" && i + 1 < argc) minutes = std::atof(argv[++i]);
        else if (a == "--changes" && i + 1 < argc) changes = std::atoi(argv[++i]);
        else if (a == "--renderer" && i + 1 < argc) SDL_SetHint(SDL_HINT_RENDER_DRIVER, argv[++i]);
        else if (a == "--fast") pace.fast = true;
        else if (a == "--no-survey") survey = false;
        else named.push_back(a);
    }
    if (std::FILE* own = fdopen(dup(1), "w")) {
        g_out = own;
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    }
    const auto dir = std::filesystem::temp_directory_path() / ("selva-memoria-" + std::to_string(::getpid()));
    std::vector<std::string> screens;
    for (const std::string& id : eng::screenIds())
        if (!isPopup(id)) screens.push_back(id);
    bench::Art kind = bench::artFromEnvironment();
    int files = bench::writeArt(dir / "art", kind, eng::screenIds());
    if (files < 0) {
        std::fprintf(g_out, "writing the art failed\n");
        return 1;
    }
    std::fprintf(g_out, "art (%s): %d picture files, each with its \"@2\" form\n", bench::artName(kind), files);

    eng::AppSettings settings = selva::ajustesApp();
    settings.assetRoot = (dir / "art").string();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    eng::App app(settings);
    selva::registrarComandos(app.script());
    eng::RunOptions o;
    o.dataDir = (dir / "datos").string();
    std::filesystem::create_directories(o.dataDir);
    o.lang = "en";
    if (!app.start(o, selva::arrancar)) return 1;
    stay(app, 1000);
    std::fprintf(g_out, "the game's window, shown, on the %s renderer (SDL video driver %s); at the title: %s\n",
                 bench::rendererName(bench::gameWindow()).c_str(), SDL_GetCurrentVideoDriver(), figures().c_str());
    std::fprintf(g_out, "(figures: %s)\n", kFigureNames);
    std::fflush(g_out);
    const auto wall = std::chrono::steady_clock::now();

    if (named.empty() && survey) {
        struct Growth {
            std::string id;
            double mb;
        };
        std::vector<Growth> grew;
        for (const std::string& id : screens) {
            go(app, id);
            stay(app, 5000);  // past what a screen does once when it opens
            double before = bench::heapMiB();
            stay(app, 60 * 1000);
            grew.push_back({id, bench::heapMiB() - before});
        }
        std::stable_sort(grew.begin(), grew.end(), [](const Growth& a, const Growth& b) { return a.mb > b.mb; });
        std::fprintf(g_out, "survey: heap growth over one virtual minute, the ten screens that grew most of %zu\n",
                     grew.size());
        for (std::size_t i = 0; i < grew.size() && i < 10; ++i)
            std::fprintf(g_out, "  %-18s %+8.3f MiB\n", grew[i].id.c_str(), grew[i].mb);
        for (std::size_t i = 0; i < grew.size() && i < 5; ++i) named.push_back(grew[i].id);
        std::fprintf(g_out, "  after the survey: %s\n", figures().c_str());
    }

    if (!named.empty()) std::fprintf(g_out, "\n%.0f virtual minutes on each screen:\n", minutes);
    for (const std::string& id : named) {
        go(app, id);
        stay(app, 5000);
        std::fprintf(g_out, "  %-18s start %s\n", id.c_str(), figures().c_str());
        double done = 0;
        for (double m = 10; m <= minutes + 1e-9; m += 10, done += 10) {
            stay(app, 10 * 60 * 1000);
            std::fprintf(g_out, "  %-18s %3.0f min %s\n", "", m, figures().c_str());
        }
        if (done < minutes) {
            stay(app, (minutes - done) * 60 * 1000);
            std::fprintf(g_out, "  %-18s %3.0f min %s\n", "", minutes, figures().c_str());
        }
        std::fflush(g_out);
    }

    std::vector<std::string> scenes;
    for (const std::string& id : screens)
        if (isGameScene(id)) scenes.push_back(id);
    std::fprintf(g_out, "\n%d changes of screen over the %zu game scenes, %s:\n", changes, scenes.size(),
                 pace.fast ? "as fast as they draw" : "at the game's pace");
    std::fprintf(g_out, "  %5d %s\n", 0, figures().c_str());
    pace.next = SDL_GetPerformanceCounter();
    for (int k = 1; k <= changes && !scenes.empty(); ++k) {
        go(app, scenes[static_cast<std::size_t>(k) % scenes.size()], &pace);
        if (k % 50 == 0 || k == changes) {
            std::fprintf(g_out, "  %5d %s\n", k, figures().c_str());
            std::fflush(g_out);
        }
    }
    std::fprintf(g_out, "\nwall time %.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
    app.shutdown();
    std::filesystem::remove_all(dir);
    std::fclose(g_out);
    return 0;
}

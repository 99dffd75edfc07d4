// The game's memory over long play, run by hand: the real game headless, on the virtual clock.
//   1. A survey: one virtual minute on every screen, ranked by how much the heap grew.
//   2. An hour (or the minutes given) on each of the five that grew most (or the screens named), with the resident
//      size and the heap in use every ten minutes.
//   3. A thousand changes of screen over the game's scenes, with the figures every 250.
// usage: memoria_bench [--minutes M] [--changes N] [SCREEN...]

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/arranque.h"

namespace {

double residentMb() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMb() {
    struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void go(eng::App& app, const std::string& id) {
    eng::scenes().gotoScene(id, "crossfade");
    eng::scenes().endEvent();
    app.advance(eng::SceneManager::kEffectMs + 200);
}

bool isPopup(const std::string& id) { return id.rfind("POP", 0) == 0; }

bool isGameScene(const std::string& id) {
    return id.size() > 4 && id[0] == 'E' && id[1] >= '1' && id[1] <= '6' && id[2] >= '0' && id[2] <= '9';
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 60;
    int changes = 1000;
    std::vector<std::string> named;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--minutes" && i + 1 < argc) minutes = std::atof(argv[++i]);
        else if (a == "--changes" && i + 1 < argc) changes = std::atoi(argv[++i]);
        else named.push_back(a);
    }
    const auto dir = std::filesystem::temp_directory_path() / ("selva-memoria-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::App app(selva::ajustesApp());
    selva::registrarComandos(app.script());
    eng::RunOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.lang = "en";
    if (!app.start(o, selva::arrancar)) return 1;
    app.advance(1000);
    const auto wall = std::chrono::steady_clock::now();

    std::vector<std::string> screens;
    for (const std::string& id : eng::screenIds())
        if (!isPopup(id)) screens.push_back(id);

    if (named.empty()) {
        struct Growth {
            std::string id;
            double mb;
        };
        std::vector<Growth> survey;
        for (const std::string& id : screens) {
            go(app, id);
            app.advance(5000);  // past what a screen does once when it opens
            double before = heapMb();
            app.advance(60 * 1000);
            survey.push_back({id, heapMb() - before});
        }
        std::stable_sort(survey.begin(), survey.end(), [](const Growth& a, const Growth& b) { return a.mb > b.mb; });
        std::printf("survey: heap growth over one virtual minute, the ten screens that grew most of %zu\n",
                    survey.size());
        for (std::size_t i = 0; i < survey.size() && i < 10; ++i)
            std::printf("  %-18s %+8.3f MB\n", survey[i].id.c_str(), survey[i].mb);
        for (std::size_t i = 0; i < survey.size() && i < 5; ++i) named.push_back(survey[i].id);
    }

    std::printf("\n%.0f virtual minutes on each screen: resident size / heap in use, MB\n", minutes);
    for (const std::string& id : named) {
        go(app, id);
        app.advance(5000);
        std::printf("  %-18s start %7.1f / %7.2f", id.c_str(), residentMb(), heapMb());
        for (double m = 10; m <= minutes + 1e-9; m += 10) {
            app.advance(10 * 60 * 1000);
            std::printf("  %3.0f min %7.1f / %7.2f", m, residentMb(), heapMb());
        }
        if (minutes < 10) {
            app.advance(minutes * 60 * 1000);
            std::printf("  end %7.1f / %7.2f", residentMb(), heapMb());
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::vector<std::string> scenes;
    for (const std::string& id : screens)
        if (isGameScene(id)) scenes.push_back(id);
    std::printf("\n%d changes of screen over the %zu game scenes: resident size / heap in use, MB\n", changes,
                scenes.size());
    std::printf("  %5d %7.1f / %7.2f\n", 0, residentMb(), heapMb());
    for (int k = 1; k <= changes && !scenes.empty(); ++k) {
        go(app, scenes[static_cast<std::size_t>(k) % scenes.size()]);
        if (k % 250 == 0) {
            std::printf("  %5d %7.1f / %7.2f\n", k, residentMb(), heapMb());
            std::fflush(stdout);
        }
    }
    std::printf("\nwall time %.0f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
    app.shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}

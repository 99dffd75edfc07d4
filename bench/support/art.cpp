/*
 * Runs the game headless on an asset root that this code never fills, and learns from its display
 * tree and console lines which pictures it wants and how large. writeArt forks; the child does the
 * work in writeArtHere and sends the count back through a pipe, so the engine state it builds up
 * ends with it. One map from file name to size gathers everything before the first picture is
 * drawn.
 */
#include "art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Engine.h"
#include "shell/arranque.h"

namespace bench {

namespace fs = std::filesystem;

Art artFromEnvironment() {
    const char* a = std::getenv("SELVA_BENCH_ART");
    return a && std::strcmp(a, "noise") == 0 ? Art::noise : Art::generated;
}

const char* artName(Art a) { return a == Art::noise ? "noise" : "generated"; }

namespace {

void collect(const eng::DisplayObjectPtr& o, std::map<std::string, PictureSize>& out) {
    if (auto g = std::dynamic_pointer_cast<eng::Group>(o)) {
        for (auto& c : g->children()) collect(c, out);
        return;
    }
    // A file shown several times keeps its largest width and height, each taken apart and rounded
    // up: 40.2x30 and 32x50 give 41x50.
    auto keep = [&](const std::string& file, float w, float h) {
        PictureSize& p = out[file];
        p.w = std::max(p.w, static_cast<int>(std::ceil(w)));
        p.h = std::max(p.h, static_cast<int>(std::ceil(h)));
    };
    if (auto i = std::dynamic_pointer_cast<eng::Image>(o)) keep(i->file(), i->width(), i->height());
    else if (auto s = std::dynamic_pointer_cast<eng::Sprite>(o)) keep(s->sheetFile(), s->width() * 4, s->height() * 2);
}

// Generated: a soft edge and a gradient. Noise: every channel of every pixel from a xorshift generator.
void writePicture(const fs::path& path, int w, int h, unsigned seed, Art kind) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    Uint8 r = static_cast<Uint8>(60 + seed * 37 % 180), g = static_cast<Uint8>(60 + seed * 91 % 180);
    bool opaque = path.extension() == ".jpg";
    // The low bit is forced on because a xorshift generator that starts at zero stays at zero.
    Uint32 random = seed * 2654435761u | 1u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32& p = px[y * (s->pitch / 4) + x];
            if (kind == Art::noise) {
                random ^= random << 13;
                random ^= random >> 17;
                random ^= random << 5;
                p = opaque ? random | 0xff000000u : random;
                continue;
            }
            float dx = std::fabs(x - w / 2.f) / (w / 2.f), dy = std::fabs(y - h / 2.f) / (h / 2.f);
            // Alpha is full up to halfway from the centre to an edge, then falls to about 0.4 at
            // the edge itself.
            float a = opaque ? 1.f : std::clamp(1.6f - 1.2f * std::max(dx, dy), 0.f, 1.f);
            p = SDL_MapRGBA(s->format, r, g, static_cast<Uint8>(255 * x / std::max(1, w)), static_cast<Uint8>(a * 255));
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

int writeArtHere(const fs::path& folder, Art kind, const std::vector<std::string>& screens,
                 const std::map<std::string, PictureSize>& extra) {
    const fs::path scratch = folder.parent_path() / (folder.filename().string() + "-datos");
    fs::create_directories(scratch);
    eng::AppSettings settings = selva::ajustesApp();
    settings.assetRoot = (folder / "nothing").string();
    eng::RunOptions o;
    o.headless = true;
    o.scale = 2;
    o.dataDir = scratch.string();
    std::map<std::string, PictureSize> pictures;
    {
        eng::App app(settings);
        if (!app.start(o, selva::arrancar)) return -1;
        for (const auto& id : screens) {
            eng::scenes().gotoScene(id);
            eng::scenes().endEvent();
            // The transition is finished at once, so that collect sees the new screen without
            // stepping frames.
            eng::scenes().finishTransition();
            collect(eng::stagePtr(), pictures);
        }
        for (const auto& line : eng::takeConsoleLines()) {
            const std::string tag = "Missing picture: ";
            if (line.rfind(tag, 0) == 0 && !pictures.count(line.substr(tag.size())))
                pictures[line.substr(tag.size())] = {64, 64};  // particles: no object gives their size
        }
        app.shutdown();
    }
    fs::remove_all(scratch);
    // The caller's sizes come last and replace whatever was found under the same name.
    for (const auto& [file, size] : extra) pictures[file] = size;
    unsigned seed = 0;
    int written = 0;
    for (const auto& [file, size] : pictures) {
        if (file.empty() || size.w <= 0 || size.h <= 0) continue;
        // Both forms share one seed, so the generated art has the same red and green in each. The
        // map is sorted by name, so the same set of pictures gets the same seeds again.
        writePicture(folder / file, size.w, size.h, ++seed, kind);
        writePicture(folder / hiRes(file), size.w * 2, size.h * 2, seed, kind);
        ++written;
    }
    return written;
}

}  // namespace

int writeArt(const fs::path& folder, Art kind, const std::vector<std::string>& screens,
             const std::map<std::string, PictureSize>& extra) {
    // The count comes back through a pipe; the child's console lines (every missing picture) go nowhere.
    int fds[2];
    if (pipe(fds) != 0) return -1;
    // Text still buffered here would be copied into the child and could come out twice.
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
        int n = writeArtHere(folder, kind, screens, extra);
        ssize_t done = write(fds[1], &n, sizeof n);
        // _exit skips the exit handlers and static destructors inherited from the parent.
        _exit(done == sizeof n && n >= 0 ? 0 : 1);
    }
    // With the parent's write end closed, read returns 0 instead of blocking when the child dies
    // before it writes.
    close(fds[1]);
    int n = -1;
    if (child < 0 || read(fds[0], &n, sizeof n) != sizeof n) n = -1;
    close(fds[0]);
    int status = 0;
    // A count that arrived still turns into -1 unless the child also exited with 0.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) n = -1;
    return n;
}

}  // namespace bench

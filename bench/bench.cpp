// The engine's benchmark, run by hand: frame rate of a busy screen drawn by the software renderer at scale 2, the
// same pictures drawn by bare SDL calls, the time to the first frame, the time to build and tear down a screen of
// 40 pictures, and how fast headless game time runs when nothing is drawn.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;
const auto g_start = Clock::now();

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string g_root;

// Pictures with an alpha channel, made for the run.
void makePicture(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b, bool soft) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (x - w / 2.f) / (w / 2.f), dy = (y - h / 2.f) / (h / 2.f);
            float a = soft ? std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy)) : 1.f;
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, static_cast<Uint8>(r * (0.6 + 0.4 * x / w)), g,
                                                     static_cast<Uint8>(b * (0.6 + 0.4 * y / h)), static_cast<Uint8>(a * 255));
        }
    std::filesystem::create_directories(g_root + "/Graficos");
    IMG_SavePNG(s, (g_root + "/Graficos/" + name).c_str());
    SDL_FreeSurface(s);
}

const char* kWords =
    "A busy screen of the benchmark: forty pictures with alpha, two emitters of a few hundred particles and five "
    "wrapped text boxes over a full background.";

eng::ParticleType sparkType(eng::Blend b) {
    eng::ParticleType t;
    t.pictures = {"Graficos/spark.png"};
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
    s.image("Graficos/fondo.png", 568, 384, 240, 160);
    for (int i = 0; i < 40; ++i) {
        auto img = s.image("Graficos/pieza.png", 64, 48, 30.f + (i % 8) * 60, 30.f + (i / 8) * 60);
        img->alpha = 0.5f + 0.01f * i;
        img->rotation = static_cast<float>(i * 9);
    }
    for (int k = 0; k < 2; ++k) {
        std::string name = "emisor" + std::to_string(k);
        s.emitter(name, s.group(), {.x = 120.f + 240 * k, .y = 160, .loop = true, .shape = eng::EmissionShape::disc, .radius = 60});
        eng::particles().defineType("chispa" + std::to_string(k), sparkType(k ? eng::Blend::additive : eng::Blend::normal));
        eng::particles().attach(name, "chispa" + std::to_string(k), 100, 99999, 0);  // about 300 alive each
        eng::particles().start(name);
    }
    for (int i = 0; i < 5; ++i)
        s.text({.text = kWords, .font = "DejaVu Sans", .size = 14, .width = 150, .color = {255, 255, 255, 255}}, 90.f + 75 * i, 260);
}

void fortyPictures(eng::Screen& s) {
    for (int i = 0; i < 40; ++i) s.image("Graficos/pieza.png", 64, 48, 30.f + (i % 8) * 60, 30.f + (i / 8) * 60);
}

struct Offscreen {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Offscreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Offscreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The same pictures as the busy screen, drawn with plain SDL calls.
double bareSdlFps(SDL_Renderer* r, int frames, std::size_t particles) {
    auto tex = [&](const char* f) {
        SDL_Texture* t = IMG_LoadTexture(r, (g_root + "/Graficos/" + f).c_str());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* bg = tex("fondo.png");
    SDL_Texture* piece = tex("pieza.png");
    SDL_Texture* spark = tex("spark.png");
    SDL_Texture* spark2 = tex("spark.png");
    SDL_SetTextureBlendMode(spark2, SDL_BLENDMODE_ADD);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 28);
    std::vector<SDL_Texture*> texts;
    for (int i = 0; i < 5; ++i) {
        SDL_Surface* s = font ? TTF_RenderUTF8_Blended_Wrapped(font, kWords, {255, 255, 255, 255}, 300) : nullptr;
        texts.push_back(s ? SDL_CreateTextureFromSurface(r, s) : nullptr);
        if (s) SDL_FreeSurface(s);
    }
    auto t0 = Clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_FRect full{-88, -64, 1136, 768};
        SDL_RenderCopyF(r, bg, nullptr, &full);
        for (int i = 0; i < 40; ++i) {
            SDL_SetTextureAlphaMod(piece, static_cast<Uint8>((0.5 + 0.01 * i) * 255));
            SDL_FRect d{(30.f + (i % 8) * 60 - 32) * 2, (30.f + (i / 8) * 60 - 24) * 2, 128, 96};
            SDL_RenderCopyExF(r, piece, nullptr, &d, i * 9.0, nullptr, SDL_FLIP_NONE);
        }
        for (std::size_t p = 0; p < particles; ++p) {
            float a = static_cast<float>(p) * 0.37f + f * 0.01f, d = static_cast<float>(p % 60);
            SDL_Texture* t = p % 2 ? spark2 : spark;
            SDL_SetTextureAlphaMod(t, 200);
            float side = 32 * (0.5f + 0.5f * (p % 7) / 7.f) * 2;  // as the engine's: 32 units at scale 0.5 to 1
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
    double ms = msSince(t0);
    for (auto* t : texts)
        if (t) SDL_DestroyTexture(t);
    if (font) TTF_CloseFont(font);
    for (auto* t : {bg, piece, spark, spark2}) SDL_DestroyTexture(t);
    return frames * 1000.0 / ms;
}

}  // namespace

int main() {
    g_root = (std::filesystem::temp_directory_path() / "engine-bench-assets").string();
    std::filesystem::remove_all(g_root);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    eng::registerScreen("BUSY", busyScreen);
    eng::registerScreen("FORTY", fortyPictures);
    eng::registerScreen("EMPTY", [](eng::Screen&) {});

    eng::AppSettings settings;
    settings.assetRoot = g_root;
    eng::App app(settings);
    eng::RunOptions o;
    o.headless = true;
    o.scale = 2;
    o.dataDir = g_root + "/data";
    bool ok = app.start(o, [] {
        eng::stage().insert(eng::scenes().view());
        eng::scenes().gotoScene("BUSY", "crossfade");
    });
    if (!ok) return 1;
    // The first frame shown: start-up, the first screen built, one frame drawn at scale 2.
    {
        Offscreen first(960, 640);
        app.stepFrame();
        app.draw(first.renderer, 2, 0, 0);
        SDL_RenderPresent(first.renderer);
        std::printf("time from start to the first frame: %.1f ms (pictures missing: placeholders)\n", msSince(g_start));
    }
    makePicture("fondo.png", 568, 384, 40, 120, 60, false);
    makePicture("pieza.png", 64, 48, 200, 160, 90, true);
    makePicture("spark.png", 32, 32, 255, 220, 150, true);
    eng::scenes().finishTransition();
    eng::scenes().gotoScene("EMPTY");
    eng::scenes().endEvent();
    eng::scenes().finishTransition();
    app.stepFrame();
    eng::particles().cleanUp();
    eng::scenes().gotoScene("BUSY");
    eng::scenes().endEvent();
    app.advance(3000);  // particles reach their steady number
    std::size_t live = eng::particles().liveParticles();

    const int frames = 300;
    double engineFps = 0, bareFps = 0;
    {
        Offscreen target(960, 640);
        app.draw(target.renderer, 2, 0, 0);  // load the textures once
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            app.stepFrame();
            app.draw(target.renderer, 2, 0, 0);
            SDL_RenderPresent(target.renderer);
        }
        engineFps = frames * 1000.0 / msSince(t0);
    }
    {
        Offscreen target(960, 640);
        bareFps = bareSdlFps(target.renderer, frames, live);
    }
    std::printf("busy screen (568x384 background, 40 pictures with alpha, 2 emitters with %zu particles, 5 wrapped texts), "
                "software renderer at scale 2:\n",
                live);
    std::printf("  engine:   %.1f frames a second (frame update included)\n", engineFps);
    std::printf("  bare SDL: %.1f frames a second (drawing only)\n", bareFps);
    std::printf("  ratio engine / bare SDL: %.2f\n", engineFps / bareFps);

    // A minute of game time, nothing drawn.
    {
        auto t0 = Clock::now();
        app.advance(60000);
        std::printf("one minute of game time headless on the busy screen, nothing drawn: %.0f ms\n", msSince(t0));
    }
    eng::particles().cleanUp();
    eng::scenes().gotoScene("EMPTY");
    eng::scenes().endEvent();
    eng::scenes().finishTransition();
    {
        const int n = 200;
        auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            eng::scenes().gotoScene(i % 2 ? "EMPTY" : "FORTY");
            eng::scenes().endEvent();
            eng::scenes().finishTransition();
            app.stepFrame();
        }
        std::printf("build and tear down a screen of 40 pictures: %.3f ms each\n", msSince(t0) / n);
    }
    app.shutdown();
    std::filesystem::remove_all(g_root);
    return 0;
}

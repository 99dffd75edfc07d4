// The window's side of the app: the SDL window and renderer, its events turned into touches and system notices,
// the letterbox, drawing the stage and screenshots.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "app_impl.h"
#include "engine/App.h"
#include "internal.h"

namespace eng {

// Tells a driver chosen on purpose from one SDL fell back on; start() skips its check for drivers
// that show nothing when this is true. An empty name counts as no choice.
bool videoDriverAskedFor() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the environment's SDL_VIDEODRIVER, or a program's hint
    return named && *named;
}

// Shared by start() and openWindow(). `why` comes without a full stop, which is added here.
void reportNoDisplay(const std::string& why) {
    std::cerr << "No display to show the game on: " << why << ".\n"
              << "Run it with --headless (no window and no sound), or in a virtual display: xvfb-run followed by "
                 "the same command line.\n";
}

// Reads options_, so start() has to store them first. On failure it leaves a window already made
// in impl_, where shutdown() destroys it.
bool App::openWindow() {
    // Sets only the size asked for: content of 320 by 480 at scale 2 asks for a window of 640 by
    // 960. The scale used for drawing comes from updateLetterbox() below.
    float s = options_.scale.value_or(static_cast<float>(settings_.windowScale));
    int w = static_cast<int>(settings_.contentWidth * s), h = static_cast<int>(settings_.contentHeight * s);
    impl_->window = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        reportNoDisplay(std::string("SDL makes no window here (") + SDL_GetError() + ")");
        return false;
    }
    impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back on software drawing when no accelerated renderer can be had. This one does not
    // ask for vsync, so the delay in run() sets the pace.
    if (!impl_->sdl) impl_->sdl = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->sdl) {
        std::cerr << "SDL renderer: " << SDL_GetError() << "\n";
        return false;
    }
    impl_->renderer = std::make_unique<Renderer>(impl_->sdl, s);
    updateLetterbox();
    return true;
}

// Takes the largest scale at which the whole content fits and centres it. Content of 320 by 480 in
// an output of 800 by 960 gets scale 2, offX 80 and offY 0. A headless run keeps the values from
// start().
void App::updateLetterbox() {
    if (!impl_->sdl || options_.headless) return;
    int w = 0, h = 0;
    // Measured in renderer pixels, which can outnumber the window's own units on a high-density
    // screen.
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    float s = std::min(w / settings_.contentWidth, h / settings_.contentHeight);
    // An output of no size would give 0, and pollEvents() divides by the scale.
    if (s <= 0) s = 1;
    impl_->scale = s;
    impl_->offX = (w - settings_.contentWidth * s) / 2;
    impl_->offY = (h - settings_.contentHeight * s) / 2;
    if (impl_->renderer) impl_->renderer->setScale(s);
}

// Serves both the window and screenshots. Each Renderer belongs to one SDL renderer, so the one
// bound to `r` is looked up first; an unknown `r` replaces the screenshot Renderer.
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
    // Lifts any clip left by earlier drawing, so that it cannot cut into this frame.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
    // Maps a content point x to x * scale + offX, the reverse of toContent in pollEvents().
    if (engineReady()) engine().stage->draw(*rr, Affine{scale, 0, 0, scale, offX, offY}, 1);
    rr->flush();
}

// A headless shot is drawn on a surface of the content's size; a window's shot has the size of its
// output, black bars included. False before start() or when the file cannot be written.
bool App::screenshot(const std::string& path) {
    if (!engineReady()) return false;
    SDL_Surface* out = nullptr;
    if (options_.headless) {
        float s = impl_->scale;
        int w = static_cast<int>(std::lround(settings_.contentWidth * s)),
            h = static_cast<int>(std::lround(settings_.contentHeight * s));
        // Made at the first shot and reused for later ones; shutdown() frees it.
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
    // Drawn afresh and read back before any present, since SDL does not promise the contents of
    // the back buffer after one.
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
        // In a window 400 wide with an output of 800, x = 100 becomes pixel 200; with offX 80 and
        // scale 2 that is 60 in content units. A point on the left bar comes out negative.
        float dx = px * rw / ww, dy = py * rh / wh;
        return Point{(dx - impl_->offX) / impl_->scale, (dy - impl_->offY) / impl_->scale};
    };
    auto suspend = [&](bool s) {
        // Minimizing can bring both a minimized and a focus-lost event; only a change of state
        // sends a notice.
        if (s == impl_->suspended) return;
        impl_->suspended = s;
        notify(s ? SystemEvent::suspend : SystemEvent::resume);
    };
    // One id for press, moves and release, so that they count as phases of a single touch.
    constexpr int kMouse = 1000;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Only sets the flag. The remaining events are still drained, and run() looks at the
            // flag right after.
            case SDL_QUIT: exitRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    suspend(true);
                else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    suspend(false);
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateLetterbox();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Point p = toContent(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    injectTouch(Phase::began, p.x, p.y, kMouse);
                }
                break;
            case SDL_MOUSEMOTION:
                // Movement without the left button held is not a touch, and is dropped.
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
                // SDL gives finger positions as fractions of the window, so 0.5 in a window 400
                // wide is first turned into 200, the unit toContent expects.
                Point p = toContent(e.tfinger.x * ww, e.tfinger.y * wh);
                Phase ph = e.type == SDL_FINGERDOWN ? Phase::began
                           : e.type == SDL_FINGERUP ? Phase::ended
                                                    : Phase::moved;
                // Finger ids have 64 bits. The mask keeps the low 30, which fit an int without
                // turning negative and stay the same through all phases.
                injectTouch(ph, p.x, p.y, static_cast<int>(e.tfinger.fingerId & 0x3fffffff));
                break;
            }
            default: break;
        }
    }
}

// Handles events and redraws without stepping a frame, so the window keeps answering while the
// virtual clock stands still. Does nothing in a headless run.
void App::pumpWindow() {
    if (options_.headless || !impl_->sdl) return;
    pollEvents();
    draw(impl_->sdl, impl_->scale, impl_->offX, impl_->offY);
    SDL_RenderPresent(impl_->sdl);
}

}  // namespace eng

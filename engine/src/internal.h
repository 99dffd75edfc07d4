#pragma once
// Engine-private state shared between the engine's units.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Display.h"
#include "engine/Handle.h"
#include "engine/Particles.h"
#include "engine/Platform.h"
#include "engine/Tween.h"

namespace eng {

class Context;
class ScrollView;

struct Task {
    enum class Kind { timer, tween, frame, system } kind = Kind::timer;
    bool cancelled = false;
    bool done = false;
    long long seq = 0;
    // timer
    double due = 0, interval = 0;
    int count = 1, runs = 0;
    std::function<void(int)> timerFn;
    // frame listener
    std::function<void(double)> frameFn;
    // system notice
    std::function<void(SystemEvent)> systemFn;
    // tween
    std::weak_ptr<DisplayObject> object;
    struct Track {
        Prop prop;
        float from = 0, to = 0;
        bool active = true;
    };
    std::vector<Track> tracks;
    double startAt = 0, time = 0;
    Easing easing = Easing::linear;
    bool started = false;
    std::function<void()> onStart, onComplete;

    bool live() const { return !cancelled && !done; }
};

using TaskPtr = std::shared_ptr<Task>;

// Runs timers, tweens and frame listeners on the virtual clock.
class Scheduler {
public:
    TaskPtr add(TaskPtr t);
    void runTimers(double now);
    void runTweens(double now);
    void runFrameListeners(double dt);
    void notify(SystemEvent e);
    void sweep();
    void clear();
    void cancelTweensOf(const DisplayObject* obj);
    std::size_t size() const { return timers_.size() + tweens_.size() + frames_.size() + system_.size(); }

private:
    std::vector<TaskPtr> timers_, tweens_, frames_, system_;
    long long seq_ = 0;
};

float getProp(const DisplayObject& o, Prop p);
void setProp(DisplayObject& o, Prop p, float v);

// Draws into an SDL renderer: textures by file (with "@2" choice), placeholders, texts, batched quads.
class Renderer {
public:
    Renderer(SDL_Renderer* r, float scale);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    SDL_Renderer* sdl() const { return r_; }
    float scale() const { return scale_; }
    void setScale(float s) { scale_ = s; }

    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    // The picture of a file, or nothing when it is missing.
    const Tex* picture(const std::string& file);
    // A tinted frame of w x h units with the name written in it.
    const Tex* placeholder(const std::string& name, float w, float h);
    const Tex* white();
    const Tex* roundedRect(float w, float h, float radius);
    // Draws tex's source rectangle over the local rectangle (0,0)-(w,h) transformed by m.
    void quad(const Tex* t, const SDL_Rect* src, const Affine& m, float w, float h, Color c, float alpha, Blend b);
    void flush();
    void setClip(const SDL_Rect* r);
    // Text textures are cached by their options and the scale.
    const Tex* text(const TextOptions& o, float& wUnits, float& hUnits);
    void beginFrame();
    // A picture's pixels, for masks (RGBA32, the same file choice as picture()).
    SDL_Surface* surface(const std::string& file);
    // The picture of `file` with the mask applied, for the object `serial`; remade when `key` changes.
    const Tex* masked(std::uint64_t serial, const std::string& key, const std::string& file, const std::string& maskFile,
                      const Affine& objectToMask, float w, float h, float maskW, float maskH);

private:
    // The file read for a picture: its "@2" form from the high-resolution scale on, when that file exists.
    std::string pathOf(const std::string& file) const;

    SDL_Renderer* r_;
    float scale_;
    std::map<std::string, Tex> pictures_;
    std::map<std::string, Tex> placeholders_;
    std::map<std::string, Tex> texts_;
    std::map<std::string, Tex> rounded_;
    std::map<std::string, SDL_Surface*> surfaces_;
    struct Masked {
        Tex tex;
        std::string key;
        long long used = 0;
    };
    std::map<std::uint64_t, Masked> masked_;
    long long frame_ = 0;
    Tex white_{};
    // batch
    SDL_Texture* batchTex_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    bool batchPremul_ = false;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
};

// Fonts by family name through fontconfig, with substitutes and a fallback.
struct _TTF_Font* openFont(const std::string& family, int pixelSize);
// Renders text to a surface (caller frees) and reports its size in pixels.
SDL_Surface* renderTextSurface(const TextOptions& o, float scale);
void clearFonts();

// The per-process engine state owned by the App.
struct Engine {
    Scheduler scheduler;
    double now = 0;
    long long frames = 0;
    std::vector<std::weak_ptr<Sprite>> sprites;
    std::vector<std::weak_ptr<ScrollView>> scrollViews;
    std::map<int, std::weak_ptr<DisplayObject>> focus;  // touch id -> object
    // playback id -> the context that owns that loop
    std::map<int, Context*> loopOwners;
    std::vector<std::string> openedUrls;
    struct PendingAlert {
        std::string title, message;
        std::vector<std::string> buttons;
        std::function<void(int)> fn;
    };
    std::unique_ptr<PendingAlert> alert;
    GroupPtr stage;
};

Engine& engine();
bool engineReady();
// Ends the current event: lets the scene manager carry out the change of screen it asked for.
void endEvent();

// SIGTERM, SIGINT and SIGHUP, with or without a window, become one exit notice: taken once by the main loop.
void catchExitSignals();
bool takeExitSignal();
// Whether pictures exist, remembered, and "Missing picture" said once.
bool assetExists(const std::string& file);
std::string resolveAsset(const std::string& file);
std::string hiResName(const std::string& file, const std::string& suffix);

}  // namespace eng

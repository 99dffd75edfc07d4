#pragma once
// Engine-private state shared between the engine's units.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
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
//
// Pictures are decoded when the object that shows them is made (see preparePicture; a screen's together, as it is
// built, each texture made as soon as its picture is decoded) and freed once nothing on the stage names them and they
// have not been drawn for a moment; a few megabytes of such pictures stay as a cache. Texts are rendered when made
// and kept, counted and freed in the same way. Its parts: PictureCache.cpp, Masks.cpp, Fonts.cpp (texts),
// SoftwareBlend.cpp and Renderer.cpp (the draw calls).
//
// On SDL's software renderer nothing goes through its triangle path: a turned, mirrored or faded picture is
// resampled straight into a window's pixels (every read inside the picture's own rectangle), or, on a surface, into
// a scratch texture of the output's size that SDL then copies upright with its fast blitters.
class Renderer {
public:
    Renderer(SDL_Renderer* r, float scale);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    SDL_Renderer* sdl() const { return r_; }
    float scale() const { return scale_; }
    void setScale(float s) { scale_ = s; }
    bool software() const { return software_; }

    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // on the software renderer, pixels without alpha
        std::size_t bytes() const { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }
    };
    // The picture of a file, or nothing when it is missing.
    const Tex* picture(const std::string& file);
    // Decodes the pictures of these files that are not decoded yet, on several threads.
    void decodePictures(const std::vector<std::string>& files);
    // A tinted frame of w x h units with the name written in it.
    const Tex* placeholder(const std::string& name, float w, float h);
    const Tex* white();
    const Tex* roundedRect(float w, float h, float radius);
    // Draws tex's source rectangle over the local rectangle (0,0)-(w,h) transformed by m.
    void quad(const Tex* t, const SDL_Rect* src, const Affine& m, float w, float h, Color c, float alpha, Blend b);
    void flush();
    void setClip(const SDL_Rect* r);
    // A text's texture, by its options and the scale; kept, counted and freed as pictures are.
    const Tex* text(const TextOptions& o, float& wUnits, float& hUnits);
    void beginFrame();
    // A picture's pixels, for masks (RGBA32, the same file choice as picture()).
    SDL_Surface* surface(const std::string& file);
    // The picture of `file` with the mask applied, for the object `serial`; remade when `key` changes.
    const Tex* masked(std::uint64_t serial, const std::string& key, const std::string& file,
                      const std::string& maskFile, const Affine& objectToMask, float w, float h, float maskW,
                      float maskH);

    // Bytes held in pictures, placeholders, texts, rounded rectangles, mask pixels and masked copies (scratch space
    // aside).
    std::size_t pictureBytes() const { return pictureBytes_; }
    // Frees what nothing on the stage names and was not drawn in the last frames, least recently drawn first,
    // until such pictures hold at most keepBytes.
    void trim(std::size_t keepBytes);
    // Pictures not named on the stage are kept up to this many bytes.
    static constexpr std::size_t kCacheBytes = std::size_t{16} << 20;
    // Bytes of pictures freed after which the heap is asked to give its free memory back.
    static constexpr std::size_t kReturnedBytes = std::size_t{4} << 20;

private:
    struct Entry {
        Tex t{};
        std::string file{};  // what the stage names it by: the picture's file, or a placeholder's name
        long long used = 0;  // the frame it was last drawn in
        std::size_t bytes = 0;
    };
    // The file read for a picture: its "@2" form from the high-resolution scale on, when that file exists.
    std::string pathOf(const std::string& file) const;
    // The format a surface's texture takes, and whether its pixels go in as they stand.
    struct TextureLayout {
        Uint32 format = 0;
        bool asTheyStand = false;
    };
    TextureLayout layoutOf(SDL_Surface* s) const;
    // A texture of a surface's pixels, converted straight into it (on the software renderer, into its locked
    // pixels; elsewhere a band of rows at a time): the picture is never held in a second whole copy on the way. On
    // the renderer's thread only.
    Tex makeTexture(SDL_Surface* s);
    // An empty texture for s in the layout l.
    Tex emptyTexture(SDL_Surface* s, const TextureLayout& l);
    // Whether s's pixels are converted straight into its locked texture (by any thread, SDL_ConvertPixels).
    bool convertsLocked(SDL_Surface* s, const TextureLayout& l) const;
    Entry& keep(std::map<std::string, Entry>& cache, const std::string& key, const std::string& file, Tex t);
    void drawTurned(const Tex* t, const SDL_Rect* src, const Affine& m, float w, float h, SDL_Color col);

public:
    // A turned picture's walk through its texels: steps per device pixel and the texel rectangle, in 16.16.
    struct Span {
        long long du, dv, uLo, uHi, vLo, vHi;
    };

private:
    bool compositeInto(SDL_Surface* target, const Tex* t, Uint32 format, const SDL_Rect& box, const Affine& k,
                       const Span& span, SDL_BlendMode mode, SDL_Color col);
    Tex* scratch(Uint32 format);
    // Masked copies are made in the window's channel order, which SDL copies and this renderer blends fastest.
    Uint32 maskedFormat() const;
    const std::vector<Uint8>& coverOf(const std::string& maskFile, SDL_Surface* mask);

    SDL_Renderer* r_;
    float scale_;
    bool software_ = false;
    std::vector<Uint32> formats_;  // texture formats the renderer takes as they are
    // On a window, textures in the window's own channel order (with and without alpha), which SDL's blitters copy
    // and blend fastest; 0 without a window.
    Uint32 withAlpha_ = 0, opaque_ = 0;
    std::map<std::string, Entry> pictures_;
    std::map<std::string, Entry> placeholders_;
    std::map<std::string, Entry> texts_;
    std::map<std::string, Entry> rounded_;
    struct Pixels {
        SDL_Surface* s = nullptr;
        long long used = 0;
        std::vector<Uint8> cover{};  // a mask's coverage, one byte a pixel, made when it first masks
    };
    std::map<std::string, Pixels> surfaces_;
    struct Masked {
        Tex tex;
        std::string key;
        long long used = 0;
    };
    std::map<std::uint64_t, Masked> masked_;
    std::map<Uint32, Tex> scratch_;
    long long frame_ = 0;
    std::size_t pictureBytes_ = 0;
    std::size_t freedSinceReturned_ = 0;
    Tex white_{};
    // batch
    SDL_Texture* batchTex_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    bool batchPremul_ = false;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
};

// Notes the most picture memory held at once, with `transient` bytes held for a moment besides the pictures (a
// picture's pixels while its texture is made).
void notePicturePeak(std::size_t transient = 0);

// x / 255, exact for x < 65536.
inline unsigned div255(unsigned x) { return (x * 32897u) >> 23; }

// Runs body(first, last) over slices of [0, n) on a few threads kept for the process, the calling thread taking one
// slice (all of [0, n) when n is less than parallelParts()), and returns when every slice is done. The slices must
// touch nothing in common; one caller at a time (the renderer's thread).
void inParallel(int n, const std::function<void(int, int)>& body);
// How many threads inParallel shares work among, the calling one included.
int parallelParts();

// Sets the C library's heap up so that freed pictures go back to the system (once, before the engine's threads).
void tuneHeap();
// Gives the system back the free memory the heap holds, as when a screen's pictures have gone.
void returnFreedMemory();

// What the stage names a text's texture by: its options but its colour, which is applied as it is drawn.
std::string textName(const TextOptions& o);
// The picture files that objects at or under `o` name (pictures, sprite sheets, masks), and their texts.
void collectPictureNames(const DisplayObject& o, std::set<std::string>& names);
// Decodes a picture for every live renderer now, so that a screen's first frame finds it ready; within a
// PictureBatch, when the batch ends.
void preparePicture(const std::string& file);
// While one lives, the pictures prepared are decoded together when the outermost one ends: a screen's build.
class PictureBatch {
public:
    PictureBatch();
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;
};
// Decodes a picture to pixels for masking (see Renderer::surface), as a screen is built.
void prepareSurface(const std::string& file);
// Renders a text for every live renderer now, for the same reason.
void prepareText(const TextOptions& o);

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
// Says once that a picture or sound is missing; nothing when the asset folder was found to hold none at all (that was
// said once, naming the folder, and each file would only repeat it).
void logMissingAsset(const std::string& line);
std::string resolveAsset(const std::string& file);
std::string hiResName(const std::string& file, const std::string& suffix);

}  // namespace eng

// The renderer's pictures: decoded as screens are built, kept while the stage names them, trimmed to a bounded
// cache, and counted as picture memory.

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Log.h"
#include "internal.h"

namespace eng {

namespace {

std::vector<Renderer*>& liveRenderers() {
    static std::vector<Renderer*> v;
    return v;
}

std::size_t g_peakBytes = 0;

}  // namespace

std::size_t pictureBytes() {
    std::size_t n = 0;
    for (const Renderer* r : liveRenderers()) n += r->pictureBytes();
    return n;
}

std::size_t peakPictureBytes() { return g_peakBytes; }

void notePicturePeak(std::size_t transient) { g_peakBytes = std::max(g_peakBytes, pictureBytes() + transient); }

namespace {

int g_batchDepth = 0;
std::vector<std::string> g_batched;

}  // namespace

void preparePicture(const std::string& file) {
    if (g_batchDepth > 0) {
        g_batched.push_back(file);
        return;
    }
    for (Renderer* r : liveRenderers()) r->picture(file);
}

PictureBatch::PictureBatch() { ++g_batchDepth; }

PictureBatch::~PictureBatch() {
    if (--g_batchDepth > 0) return;
    std::vector<std::string> files = std::move(g_batched);
    g_batched.clear();
    for (Renderer* r : liveRenderers()) r->decodePictures(files);
}

void prepareSurface(const std::string& file) {
    for (Renderer* r : liveRenderers()) r->surface(file);
}

void prepareText(const TextOptions& o) {
    float w = 0, h = 0;
    if (!o.text.empty())
        for (Renderer* r : liveRenderers()) r->text(o, w, h);
}

Renderer::Renderer(SDL_Renderer* r, float scale) : r_(r), scale_(scale) {
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.name && std::strcmp(info.name, "software") == 0);
        formats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
    }
    if (SDL_Window* w = software_ ? SDL_RenderGetWindow(r) : nullptr) {
        Uint32 f = SDL_GetWindowPixelFormat(w);
        bool bgr = f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_BGR888;
        withAlpha_ = bgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
        opaque_ = bgr ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_RGB888;
    }
    liveRenderers().push_back(this);
}

Renderer::~Renderer() {
    std::erase(liveRenderers(), this);
    for (auto& [k, p] : surfaces_)
        if (p.s) SDL_FreeSurface(p.s);
    for (auto& [k, m] : masked_)
        if (m.tex.tex) SDL_DestroyTexture(m.tex.tex);
    for (auto* m : {&pictures_, &placeholders_, &texts_, &rounded_})
        for (auto& [k, e] : *m)
            if (e.t.tex) SDL_DestroyTexture(e.t.tex);
    for (auto& [k, t] : scratch_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    if (white_.tex) SDL_DestroyTexture(white_.tex);
}

namespace {

// The format SDL_CreateTextureFromSurface would choose for s among the renderer's formats.
Uint32 chosenAsSdlDoes(SDL_Surface* s, const std::vector<Uint32>& formats) {
    const SDL_PixelFormat* f = s->format;
    bool key = SDL_HasColorKey(s);
    bool needAlpha = f->Amask || key;
    if (const SDL_Palette* pal = f->palette) {
        // A palette whose entries are neither all opaque nor all transparent has alpha.
        bool allOpaque = true, allClear = true;
        for (int i = 0; i < pal->ncolors; ++i) {
            allOpaque = allOpaque && pal->colors[i].a == SDL_ALPHA_OPAQUE;
            allClear = allClear && pal->colors[i].a == SDL_ALPHA_TRANSPARENT;
        }
        if (!allOpaque && !allClear) needAlpha = true;
    }
    auto has = [&](Uint32 want) { return std::find(formats.begin(), formats.end(), want) != formats.end(); };
    if (!f->Amask && key) {
        if (f->format == SDL_PIXELFORMAT_RGB888 && has(SDL_PIXELFORMAT_ARGB8888)) return SDL_PIXELFORMAT_ARGB8888;
        if (f->format == SDL_PIXELFORMAT_BGR888 && has(SDL_PIXELFORMAT_ABGR8888)) return SDL_PIXELFORMAT_ABGR8888;
    } else if (has(f->format)) {
        return f->format;
    }
    for (Uint32 c : formats)
        if (!SDL_ISPIXELFORMAT_FOURCC(c) && SDL_ISPIXELFORMAT_ALPHA(c) == needAlpha) return c;
    return formats.empty() ? Uint32{SDL_PIXELFORMAT_ARGB8888} : formats.front();
}

// Converts s into the texture a band of rows at a time, as SDL_ConvertSurface would convert it whole.
void convertInto(SDL_Texture* tex, SDL_Surface* s, Uint32 format) {
    SDL_PixelFormat* pf = SDL_AllocFormat(format);
    if (!pf) return;
    constexpr int kBandBytes = 256 << 10;
    const int rows = std::max(1, kBandBytes / std::max(1, s->w * 4));
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(s, &key) == 0;
    for (int y = 0; y < s->h; y += rows) {
        const int h = std::min(rows, s->h - y);
        SDL_Surface* band =
            SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(s->pixels) + std::ptrdiff_t{y} * s->pitch, s->w, h,
                                               s->format->BitsPerPixel, s->pitch, s->format->format);
        if (!band) break;
        if (s->format->palette) SDL_SetSurfacePalette(band, s->format->palette);
        if (keyed) SDL_SetColorKey(band, SDL_TRUE, key);
        if (SDL_Surface* c = SDL_ConvertSurface(band, pf, 0)) {
            SDL_Rect r{0, y, s->w, h};
            SDL_UpdateTexture(tex, &r, c->pixels, c->pitch);
            SDL_FreeSurface(c);
        }
        SDL_FreeSurface(band);
    }
    SDL_FreeFormat(pf);
}

// Converts s into pixels of the given format laid out with that pitch: a locked texture's own.
bool convertPixels(SDL_Surface* s, Uint32 format, void* into, int pitch) {
    return SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, format, into, pitch) == 0;
}

}  // namespace

Renderer::TextureLayout Renderer::layoutOf(SDL_Surface* s) const {
    Uint32 f = s->format->format;
    if (!software_) {
        Uint32 want = chosenAsSdlDoes(s, formats_);
        return {want, want == f && !(s->format->Amask && SDL_HasColorKey(s))};
    }
    // In a 32-bit format the renderer keeps as it is. On a window, in the window's channel order, and without
    // alpha when the picture has none: SDL then copies it instead of blending.
    bool alpha = SDL_ISPIXELFORMAT_ALPHA(f) || SDL_HasColorKey(s) || SDL_ISPIXELFORMAT_INDEXED(f);
    Uint32 want = withAlpha_ ? (alpha ? withAlpha_ : opaque_) : Uint32{SDL_PIXELFORMAT_ARGB8888};
    bool direct = withAlpha_ ? f == want
                             : SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f) &&
                                   std::find(formats_.begin(), formats_.end(), f) != formats_.end();
    return {direct ? f : want, direct};
}

bool Renderer::convertsLocked(SDL_Surface* s, const TextureLayout& l) const {
    // A palette or a colour key takes SDL_ConvertSurface's own handling.
    return software_ && !l.asTheyStand && !s->format->palette && !SDL_HasColorKey(s);
}

Renderer::Tex Renderer::emptyTexture(SDL_Surface* s, const TextureLayout& l) {
    Tex t;
    // Streaming on the software renderer, so that a turned copy can read the pixels back.
    t.tex =
        SDL_CreateTexture(r_, l.format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    t.w = s->w;
    t.h = s->h;
    t.opaque = software_ && !SDL_ISPIXELFORMAT_ALPHA(l.format);
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return t;
}

Renderer::Tex Renderer::makeTexture(SDL_Surface* s) {
    if (!s) return {};
    const TextureLayout l = layoutOf(s);
    Tex t = emptyTexture(s, l);
    if (!t.tex) return t;
    void* into = nullptr;
    int pitch = 0;
    if (l.asTheyStand) {
        SDL_UpdateTexture(t.tex, nullptr, s->pixels, s->pitch);
    } else if (convertsLocked(s, l) && SDL_LockTexture(t.tex, nullptr, &into, &pitch) == 0) {
        convertPixels(s, l.format, into, pitch);
        SDL_UnlockTexture(t.tex);
    } else {
        convertInto(t.tex, s, l.format);
    }
    return t;
}

Renderer::Entry& Renderer::keep(std::map<std::string, Entry>& cache, const std::string& key, const std::string& file,
                                Tex t) {
    Entry& e = cache[key];
    e.t = t;
    e.file = file;
    e.used = frame_;
    e.bytes = t.tex ? t.bytes() : 0;
    pictureBytes_ += e.bytes;
    notePicturePeak();
    return e;
}

std::string Renderer::pathOf(const std::string& file) const {
    if (hasApp() && scale_ >= app().settings().hiResScale) {
        std::string hi = resolveAsset(hiResName(file, app().settings().hiResSuffix));
        if (std::filesystem::exists(hi)) return hi;
    }
    return resolveAsset(file);
}

const Renderer::Tex* Renderer::picture(const std::string& file) {
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
        decodePictures({file});
        it = pictures_.find(file);
    }
    Entry& e = it->second;
    e.used = frame_;
    return e.t.tex ? &e.t : nullptr;
}

void Renderer::decodePictures(const std::vector<std::string>& files) {
    struct Job {
        std::string file, path;
        SDL_Surface* pixels = nullptr;
        // Decoded, its texture locked for the thread that decoded it to convert into, converted, done.
        enum class Stage { decoding, locked, converted, done } stage = Stage::decoding;
        Tex tex{};
        Uint32 format = 0;  // of the locked texture
        void* into = nullptr;
        int pitch = 0;
        bool missing = false;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const std::string& f : files)
        if (!pictures_.count(f) && seen.insert(f).second) jobs.push_back({f, pathOf(f)});
    // Each helping thread decodes the next picture until none is left, so that one large picture does not hold up
    // the rest, and asks the renderer's thread for its texture. That thread makes it at once and either fills it
    // (a picture whose pixels go in as they stand, or that only SDL_ConvertSurface converts) or, on the software
    // renderer, locks it for the helping thread to convert the pixels straight into. Each picture is freed as soon
    // as its texture is filled: a screen is never held twice, and the renderer's thread never holds up the others.
    std::mutex m;
    std::condition_variable toRenderer, toHelpers;
    std::vector<std::size_t> news;  // the jobs just decoded or converted, for the renderer's thread
    std::atomic<std::size_t> next{0};
    auto finish = [&](Job& j) {
        j.missing = !j.pixels;
        keep(pictures_, j.file, j.file, j.tex);
        // The pixels and the texture are both held for a moment.
        if (j.pixels)
            notePicturePeak(static_cast<std::size_t>(j.pixels->pitch) * static_cast<std::size_t>(j.pixels->h));
        if (j.pixels) SDL_FreeSurface(j.pixels);
        j.pixels = nullptr;
    };
    // inParallel shares no job smaller than its threads: the renderer's thread then does it all.
    const bool helped = parallelParts() > 1 && jobs.size() >= static_cast<std::size_t>(parallelParts());
    const std::thread::id renderers = std::this_thread::get_id();
    inParallel(static_cast<int>(jobs.size()), [&](int, int) {
        if (!helped) {
            for (Job& j : jobs) {
                j.pixels = IMG_Load(j.path.c_str());
                j.tex = makeTexture(j.pixels);
                finish(j);
            }
            return;
        }
        if (std::this_thread::get_id() != renderers) {
            for (std::size_t i; (i = next++) < jobs.size();) {
                Job& j = jobs[i];
                SDL_Surface* pixels = IMG_Load(j.path.c_str());
                std::unique_lock<std::mutex> lock(m);
                j.pixels = pixels;
                news.push_back(i);
                toRenderer.notify_one();
                toHelpers.wait(lock, [&] { return j.stage != Job::Stage::decoding; });
                if (j.stage != Job::Stage::locked) continue;
                lock.unlock();
                convertPixels(j.pixels, j.format, j.into, j.pitch);
                lock.lock();
                j.stage = Job::Stage::converted;
                news.push_back(i);
                toRenderer.notify_one();
            }
            return;
        }
        for (std::size_t done = 0; done < jobs.size();) {
            std::unique_lock<std::mutex> lock(m);
            toRenderer.wait(lock, [&] { return !news.empty(); });
            std::vector<std::size_t> now = std::move(news);
            news.clear();
            lock.unlock();
            for (std::size_t i : now) {
                Job& j = jobs[i];
                Job::Stage stage = Job::Stage::done;
                if (j.stage == Job::Stage::converted) {
                    SDL_UnlockTexture(j.tex.tex);
                } else if (j.pixels) {
                    const TextureLayout l = layoutOf(j.pixels);
                    if (convertsLocked(j.pixels, l)) {
                        j.tex = emptyTexture(j.pixels, l);
                        j.format = l.format;
                        if (j.tex.tex && SDL_LockTexture(j.tex.tex, nullptr, &j.into, &j.pitch) == 0)
                            stage = Job::Stage::locked;
                    }
                    if (stage != Job::Stage::locked) {
                        if (j.tex.tex) SDL_DestroyTexture(j.tex.tex);
                        j.tex = makeTexture(j.pixels);
                    }
                }
                if (stage == Job::Stage::done) {
                    finish(j);
                    ++done;
                }
                lock.lock();
                j.stage = stage;
                lock.unlock();
                toHelpers.notify_all();
            }
        }
    });
    for (const Job& j : jobs)
        if (j.missing) logOnce("Missing picture: " + j.file);
}

void Renderer::trim(std::size_t keepBytes) {
    if (pictureBytes_ <= keepBytes) return;
    std::set<std::string> named;
    if (engineReady() && engine().stage) collectPictureNames(*engine().stage, named);
    // What nothing on the stage names, least recently drawn first; what was drawn in the last two frames stays
    // (particles and placeholders are drawn without an object that names them).
    struct Victim {
        long long used;
        std::size_t bytes;
        std::function<void()> drop;
    };
    std::vector<Victim> victims;
    std::size_t spare = 0;
    for (auto* cache : {&pictures_, &placeholders_, &texts_, &rounded_})
        for (auto it = cache->begin(); it != cache->end(); ++it) {
            Entry& e = it->second;
            if (named.count(e.file) || frame_ - e.used < 2) continue;
            spare += e.bytes;
            victims.push_back({e.used, e.bytes, [cache, key = it->first] {
                                   auto f = cache->find(key);
                                   if (f->second.t.tex) SDL_DestroyTexture(f->second.t.tex);
                                   cache->erase(f);
                               }});
        }
    for (auto& [file, p] : surfaces_) {
        if (named.count(file) || frame_ - p.used < 2 || !p.s) continue;
        std::size_t b = static_cast<std::size_t>(p.s->w) * static_cast<std::size_t>(p.s->h) * 4 + p.cover.size();
        spare += b;
        victims.push_back({p.used, b, [this, key = file] {
                               auto f = surfaces_.find(key);
                               SDL_FreeSurface(f->second.s);
                               surfaces_.erase(f);
                           }});
    }
    std::sort(victims.begin(), victims.end(), [](const Victim& a, const Victim& b) { return a.used < b.used; });
    if (spare <= keepBytes) return;
    flush();
    batchTex_ = nullptr;
    for (auto& v : victims) {
        if (spare <= keepBytes) break;
        v.drop();
        spare -= v.bytes;
        pictureBytes_ -= v.bytes;
        freedSinceReturned_ += v.bytes;
    }
    // Once a screen's worth has gone (the old screen of a change), the heap gives back what it keeps; not for every
    // small text, as giving back walks the whole heap.
    if (freedSinceReturned_ >= kReturnedBytes) {
        returnFreedMemory();
        freedSinceReturned_ = 0;
    }
}

static Color tintFor(const std::string& name) {
    unsigned h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return Color{static_cast<Uint8>(80 + (h & 0x7f)), static_cast<Uint8>(80 + ((h >> 8) & 0x7f)),
                 static_cast<Uint8>(80 + ((h >> 16) & 0x7f)), 255};
}

const Renderer::Tex* Renderer::placeholder(const std::string& name, float w, float h) {
    int pw = std::max(1, static_cast<int>(std::lround(w * scale_)));
    int ph = std::max(1, static_cast<int>(std::lround(h * scale_)));
    std::string key = name + "|" + std::to_string(pw) + "x" + std::to_string(ph);
    auto it = placeholders_.find(key);
    if (it != placeholders_.end()) {
        it->second.used = frame_;
        return &it->second.t;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    Color c = tintFor(name);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 110));
    int bw = std::max(1, static_cast<int>(scale_));
    Uint32 edge = SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 230);
    SDL_Rect e[4] = {{0, 0, pw, bw}, {0, ph - bw, pw, bw}, {0, 0, bw, ph}, {pw - bw, 0, bw, ph}};
    SDL_FillRects(s, e, 4, edge);
    // The file name, without its folder, in small text. A picture larger than the screen (a background, centred
    // with a margin for wider displays) has its corner off the screen: its name goes where the screen's corner is.
    std::string label = name;
    if (auto p = label.find_last_of('/'); p != std::string::npos) label = label.substr(p + 1);
    float cw = hasApp() ? app().settings().contentWidth : w, ch = hasApp() ? app().settings().contentHeight : h;
    int insetX = static_cast<int>(std::lround(std::max(0.f, (w - cw) / 2) * scale_));
    int insetY = static_cast<int>(std::lround(std::max(0.f, (h - ch) / 2) * scale_));
    TextOptions o;
    o.text = label;
    o.size = 9;
    o.width = std::max(10.f, std::min(w, cw) - 4);
    o.color = {0, 0, 0, 255};
    if (SDL_Surface* ts = renderTextSurface(o, scale_)) {
        SDL_SetSurfaceColorMod(ts, 20, 20, 20);
        SDL_Rect dst{insetX + 2 * bw, insetY + 2 * bw, ts->w, ts->h};
        SDL_BlitSurface(ts, nullptr, s, &dst);
        SDL_FreeSurface(ts);
    }
    Tex t = makeTexture(s);
    SDL_FreeSurface(s);
    return &keep(placeholders_, key, name, t).t;
}

const Renderer::Tex* Renderer::white() {
    if (!white_.tex) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = makeTexture(s);
        SDL_FreeSurface(s);
    }
    return &white_;
}

const Renderer::Tex* Renderer::roundedRect(float w, float h, float radius) {
    int pw = std::max(1, static_cast<int>(std::lround(w * scale_)));
    int ph = std::max(1, static_cast<int>(std::lround(h * scale_)));
    float rad = std::min(radius * scale_, std::min(pw, ph) / 2.f);
    std::string key = std::to_string(pw) + "x" + std::to_string(ph) + "r" + std::to_string(rad);
    auto it = rounded_.find(key);
    if (it != rounded_.end()) {
        it->second.used = frame_;
        return &it->second.t;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int yy = 0; yy < ph; ++yy)
        for (int xx = 0; xx < pw; ++xx) {
            float cx = std::clamp(xx + 0.5f, rad, pw - rad), cy = std::clamp(yy + 0.5f, rad, ph - rad);
            float d = std::hypot(xx + 0.5f - cx, yy + 0.5f - cy);
            float cover = std::clamp(rad - d + 0.5f, 0.f, 1.f);
            px[yy * (s->pitch / 4) + xx] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(cover * 255));
        }
    Tex t = makeTexture(s);
    SDL_FreeSurface(s);
    // Named by nothing on the stage: freed once not drawn for a moment, as a placeholder is.
    return &keep(rounded_, key, "rounded|" + key, t).t;
}

SDL_Surface* Renderer::surface(const std::string& file) {
    auto it = surfaces_.find(file);
    if (it != surfaces_.end()) {
        it->second.used = frame_;
        return it->second.s;
    }
    SDL_Surface* out = nullptr;
    if (SDL_Surface* s = IMG_Load(pathOf(file).c_str())) {
        out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    surfaces_[file] = Pixels{out, frame_};
    if (out) pictureBytes_ += static_cast<std::size_t>(out->w) * static_cast<std::size_t>(out->h) * 4;
    notePicturePeak();
    return out;
}

void Renderer::beginFrame() {
    ++frame_;
    trim(kCacheBytes);
    for (auto it = masked_.begin(); it != masked_.end();) {
        if (frame_ - it->second.used > 30) {
            if (it->second.tex.tex) {
                SDL_DestroyTexture(it->second.tex.tex);
                pictureBytes_ -= it->second.tex.bytes();
            }
            it = masked_.erase(it);
        } else {
            ++it;
        }
    }
    batchTex_ = nullptr;
    verts_.clear();
    idx_.clear();
}

}  // namespace eng

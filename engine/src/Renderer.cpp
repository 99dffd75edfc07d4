#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Log.h"
#include "internal.h"

namespace eng {

// ---------------------------------------------------------------- fonts

namespace {

struct FontKey {
    std::string family;
    int size;
    bool operator<(const FontKey& o) const { return family != o.family ? family < o.family : size < o.size; }
};

std::map<FontKey, TTF_Font*>& fontCache() {
    static std::map<FontKey, TTF_Font*> c;
    return c;
}

std::map<std::string, std::string>& fontFiles() {
    static std::map<std::string, std::string> c;
    return c;
}

std::string lower(std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The file of an installed family, or "" when fontconfig has no font of that family.
std::string findFamily(const std::string& family, bool exact) {
    if (!FcInit()) return "";
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    std::string file;
    if (m) {
        FcChar8* f = nullptr;
        bool ok = !exact;
        for (int i = 0; exact && !ok; ++i) {
            FcChar8* fam = nullptr;
            if (FcPatternGetString(m, FC_FAMILY, i, &fam) != FcResultMatch) break;
            ok = lower(reinterpret_cast<const char*>(fam)) == lower(family);
        }
        if (ok && FcPatternGetString(m, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<const char*>(f);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return file;
}

std::string fontFileFor(const std::string& family) {
    auto it = fontFiles().find(family);
    if (it != fontFiles().end()) return it->second;
    std::string file = family.empty() ? "" : findFamily(family, true);
    if (file.empty()) {
        std::vector<std::string> tries;
        if (hasApp())
            for (auto& [name, subs] : app().settings().fontSubstitutes)
                if (lower(name) == lower(family)) tries = subs;
        for (auto& s : tries) {
            file = findFamily(s, true);
            if (!file.empty()) break;
        }
        std::string fallback = hasApp() ? app().settings().fallbackFont : "DejaVu Sans";
        if (file.empty()) file = findFamily(fallback, true);
        if (file.empty()) file = findFamily(fallback, false);
        if (!family.empty() && tries.empty()) logOnce("Missing font: " + family);
    }
    fontFiles()[family] = file;
    return file;
}

}  // namespace

TTF_Font* openFont(const std::string& family, int px) {
    px = std::max(1, px);
    FontKey k{family, px};
    auto it = fontCache().find(k);
    if (it != fontCache().end()) return it->second;
    if (!TTF_WasInit()) TTF_Init();
    std::string file = fontFileFor(family);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
    fontCache()[k] = f;
    return f;
}

void clearFonts() {
    for (auto& [k, f] : fontCache())
        if (f) TTF_CloseFont(f);
    fontCache().clear();
    fontFiles().clear();
    FcFini();
}

SDL_Surface* renderTextSurface(const TextOptions& o, float scale) {
    if (o.text.empty()) return nullptr;
    TTF_Font* f = openFont(o.font, static_cast<int>(std::lround(o.size * scale)));
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (o.width > 0) {
        TTF_SetFontWrappedAlign(f, o.align == Align::center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : o.align == Align::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
        s = TTF_RenderUTF8_Blended_Wrapped(f, o.text.c_str(), white,
                                           static_cast<Uint32>(std::max(1.f, std::floor(o.width * scale))));
    } else {
        s = TTF_RenderUTF8_Blended(f, o.text.c_str(), white);
    }
    return s;
}

// ---------------------------------------------------------------- renderer

namespace {

std::vector<Renderer*>& liveRenderers() {
    static std::vector<Renderer*> v;
    return v;
}

std::size_t g_peakBytes = 0;

// `transient`: bytes held for a moment besides the pictures, such as a picture's pixels while its texture is made.
void notePeak(std::size_t transient = 0) { g_peakBytes = std::max(g_peakBytes, pictureBytes() + transient); }

std::size_t bytesOf(const Renderer::Tex& t) {
    return static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
}

}  // namespace

std::size_t pictureBytes() {
    std::size_t n = 0;
    for (const Renderer* r : liveRenderers()) n += r->pictureBytes();
    return n;
}

std::size_t peakPictureBytes() { return g_peakBytes; }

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

Renderer::Tex Renderer::makeTexture(SDL_Surface* s) {
    Tex t;
    if (!s) return t;
    const TextureLayout l = layoutOf(s);
    // Streaming on the software renderer, so that a turned copy can read the pixels back.
    t.tex =
        SDL_CreateTexture(r_, l.format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    t.w = s->w;
    t.h = s->h;
    t.opaque = software_ && !SDL_ISPIXELFORMAT_ALPHA(l.format);
    if (!t.tex) return t;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    if (l.asTheyStand) SDL_UpdateTexture(t.tex, nullptr, s->pixels, s->pitch);
    else convertInto(t.tex, s, l.format);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return t;
}

Renderer::Entry& Renderer::keep(std::map<std::string, Entry>& cache, const std::string& key, const std::string& file,
                                Tex t) {
    Entry& e = cache[key];
    e.t = t;
    e.file = file;
    e.used = frame_;
    e.bytes = t.tex ? bytesOf(t) : 0;
    pictureBytes_ += e.bytes;
    notePeak();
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
        bool missing = false;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const std::string& f : files)
        if (!pictures_.count(f) && seen.insert(f).second) jobs.push_back({f, pathOf(f)});
    // Each thread decodes the next picture until none is left, so that one large picture does not hold up the
    // rest. The renderer's thread makes each picture's texture as soon as it is decoded and frees its pixels: a
    // screen is never held twice, and a thread decodes at most one picture ahead of the textures.
    struct Decoded {
        std::size_t job;
        SDL_Surface* pixels;
    };
    std::mutex m;
    std::condition_variable readyOne, roomForOne;
    std::vector<Decoded> ready;
    std::size_t readyBytes = 0;
    std::atomic<std::size_t> next{0};
    const std::size_t ahead = static_cast<std::size_t>(std::max(1, parallelParts() - 1));
    auto bytesOfSurface = [](const SDL_Surface* p) {
        return p ? static_cast<std::size_t>(p->pitch) * static_cast<std::size_t>(p->h) : 0;
    };
    auto makeOne = [&](const Decoded& d, std::size_t alsoWaiting) {
        Job& j = jobs[d.job];
        j.missing = !d.pixels;
        keep(pictures_, j.file, j.file, makeTexture(d.pixels));
        // The pixels and the texture are both held for a moment, with the pictures decoded meanwhile.
        notePeak(bytesOfSurface(d.pixels) + alsoWaiting);
        if (d.pixels) SDL_FreeSurface(d.pixels);
    };
    const std::thread::id renderers = std::this_thread::get_id();
    inParallel(static_cast<int>(jobs.size()), [&](int, int) {
        if (std::this_thread::get_id() != renderers) {
            for (std::size_t i; (i = next++) < jobs.size();) {
                SDL_Surface* p = IMG_Load(jobs[i].path.c_str());
                std::unique_lock<std::mutex> lock(m);
                roomForOne.wait(lock, [&] { return ready.size() < ahead; });
                ready.push_back({i, p});
                readyBytes += bytesOfSurface(p);
                readyOne.notify_one();
            }
            return;
        }
        for (std::size_t made = 0; made < jobs.size(); ++made) {
            std::unique_lock<std::mutex> lock(m);
            if (ready.empty()) {
                // Nothing decoded waits: decode the next picture here, if one is left, or wait for one.
                lock.unlock();
                if (std::size_t i = next++; i < jobs.size()) {
                    makeOne({i, IMG_Load(jobs[i].path.c_str())}, 0);
                    continue;
                }
                lock.lock();
                readyOne.wait(lock, [&] { return !ready.empty(); });
            }
            Decoded d = ready.front();
            ready.erase(ready.begin());
            readyBytes -= bytesOfSurface(d.pixels);
            const std::size_t waiting = readyBytes;
            lock.unlock();
            roomForOne.notify_one();
            makeOne(d, waiting);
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

std::string textName(const TextOptions& o) {
    // Nothing a picture's file is named like: the two never meet in one cache, but they do in what the stage names.
    return "text|" + o.font + "|" + std::to_string(o.size) + "|" + std::to_string(o.width) + "|" +
           std::to_string(static_cast<int>(o.align)) + "|" + o.text;
}

const Renderer::Tex* Renderer::text(const TextOptions& o, float& wUnits, float& hUnits) {
    std::string name = textName(o);
    std::string key = name + "|" + std::to_string(scale_);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        SDL_Surface* s = renderTextSurface(o, scale_);
        Tex t = makeTexture(s);
        if (s) SDL_FreeSurface(s);
        keep(texts_, key, name, t);
        it = texts_.find(key);
    }
    Entry& e = it->second;
    e.used = frame_;
    if (!e.t.tex) return nullptr;
    wUnits = e.t.w / scale_;
    hUnits = e.t.h / scale_;
    return &e.t;
}

static SDL_BlendMode sdlBlend(Blend b) {
    switch (b) {
        case Blend::normal: return SDL_BLENDMODE_BLEND;
        case Blend::additive: return SDL_BLENDMODE_ADD;
        case Blend::multiply: return SDL_BLENDMODE_MUL;
        case Blend::screen: {
            // dst + src - src*dst; renderers without custom modes (the software one) take the closest: additive.
            static SDL_BlendMode screen = SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
            return screen;
        }
    }
    return SDL_BLENDMODE_BLEND;
}

void Renderer::quad(const Tex* t, const SDL_Rect* src, const Affine& m, float w, float h, Color c, float alpha,
                    Blend b) {
    if (!t || !t->tex) return;
    SDL_BlendMode mode = sdlBlend(b);
    if (t->tex != batchTex_ || mode != batchBlend_) {
        flush();
        batchTex_ = t->tex;
        if (SDL_SetTextureBlendMode(t->tex, mode) != 0) {
            mode = b == Blend::multiply ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_ADD;
            SDL_SetTextureBlendMode(t->tex, mode);
            mode = sdlBlend(b);
        }
        batchBlend_ = mode;
        SDL_BlendMode applied = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(t->tex, &applied);
        batchPremul_ = b == Blend::screen && applied == mode;
    }
    // Screen blending keys off the source colour: premultiply so that a faded particle adds less.
    float pm = batchPremul_ ? alpha : 1;
    SDL_Color col{static_cast<Uint8>(c.r * pm), static_cast<Uint8>(c.g * pm), static_cast<Uint8>(c.b * pm),
                  static_cast<Uint8>(std::clamp(alpha, 0.f, 1.f) * 255)};
    // An upright rectangle is a plain copy, which renderers draw fastest; anything turned goes as two triangles.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        // On a window, SDL's software blitters are fast for a plain copy, one texel to a pixel, and slow for
        // anything else: a picture faded (every picture of both screens in a cross-fade), tinted (texts), drawn
        // larger or smaller than its art (a background zoomed in, even opaque), or added, is drawn here.
        const float srcW = src ? static_cast<float>(src->w) : static_cast<float>(t->w);
        const float srcH = src ? static_cast<float>(src->h) : static_cast<float>(t->h);
        const bool plain = col.a == 255 && (col.r & col.g & col.b) == 255 && b == Blend::normal &&
                           std::fabs(w * m.a - srcW) < 0.5f && std::fabs(h * m.d - srcH) < 0.5f;
        if (software_ && withAlpha_ && !plain && (b == Blend::normal || b == Blend::additive) && t != &white_) {
            drawTurned(t, src, m, w, h, col);
            return;
        }
        flush();
        Point p0 = m.apply({0, 0});
        SDL_FRect dst{p0.x, p0.y, w * m.a, h * m.d};
        // A plain rectangle (a curtain over the screen, a shade) is a fill, which SDL does at the speed of memory,
        // where a stretched and tinted copy of a white texel goes through its slowest scaled blitter.
        if (software_ && t == &white_ && b == Blend::normal) {
            SDL_SetRenderDrawBlendMode(r_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->tex, col.a);
        // A picture without alpha, blended, sends SDL's software renderer through its slowest blitter (sixty times
        // a straight copy); opaque and unfaded, blending it is copying it.
        const bool copy = t->opaque && mode == SDL_BLENDMODE_BLEND && col.a == 255;
        if (copy) SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(r_, t->tex, src, &dst);
        if (copy) SDL_SetTextureBlendMode(t->tex, mode);
        return;
    }
    if (software_) {
        drawTurned(t, src, m, w, h, col);
        return;
    }
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (src && t->w > 0 && t->h > 0) {
        u0 = static_cast<float>(src->x) / t->w;
        v0 = static_cast<float>(src->y) / t->h;
        u1 = static_cast<float>(src->x + src->w) / t->w;
        v1 = static_cast<float>(src->y + src->h) / t->h;
    }
    int base = static_cast<int>(verts_.size());
    Point p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
    float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) verts_.push_back(SDL_Vertex{{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + i);
}

namespace {

inline unsigned div255(unsigned x) { return (x * 32897u) >> 23; }  // x / 255, exact for x < 65536

struct Layout {
    int r, g, b, a;  // shifts
    bool srcAlpha, dstAlpha;
    Uint32 keep;  // destination bits that no channel owns (the X of XRGB)
};

// One row of a turned picture blended straight into the screen, with the formulas of SDL's own blitters
// (modulation, then BLEND, ADD, MOD or MUL).
template <SDL_BlendMode Mode>
void blendRow(Uint32* out, int n, const Uint8* src, int pitch, long long u, long long v, const Renderer::Span& sp,
              const Layout& l, SDL_Color col) {
    const bool tint = (col.r & col.g & col.b) != 255;
    for (int x = 0; x < n; ++x, u += sp.du, v += sp.dv) {
        if (u < sp.uLo || u >= sp.uHi || v < sp.vLo || v >= sp.vHi) continue;
        Uint32 p = reinterpret_cast<const Uint32*>(src + static_cast<std::ptrdiff_t>(v >> 16) * pitch)[u >> 16];
        unsigned sa = l.srcAlpha ? (p >> l.a) & 0xff : 255;
        if constexpr (Mode == SDL_BLENDMODE_BLEND || Mode == SDL_BLENDMODE_ADD)
            if (sa == 0 || col.a == 0) continue;
        unsigned sr = (p >> l.r) & 0xff, sg = (p >> l.g) & 0xff, sb = (p >> l.b) & 0xff;
        if (tint) {
            sr = div255(sr * col.r);
            sg = div255(sg * col.g);
            sb = div255(sb * col.b);
        }
        if (col.a != 255) sa = div255(sa * col.a);
        if constexpr (Mode == SDL_BLENDMODE_BLEND || Mode == SDL_BLENDMODE_ADD) {
            if (sa < 255) {
                sr = div255(sr * sa);
                sg = div255(sg * sa);
                sb = div255(sb * sa);
            }
        }
        Uint32 d = out[x];
        unsigned dr = (d >> l.r) & 0xff, dg = (d >> l.g) & 0xff, db = (d >> l.b) & 0xff;
        unsigned da = l.dstAlpha ? (d >> l.a) & 0xff : 255;
        if constexpr (Mode == SDL_BLENDMODE_BLEND) {
            dr = sr + div255((255 - sa) * dr);
            dg = sg + div255((255 - sa) * dg);
            db = sb + div255((255 - sa) * db);
            da = sa + div255((255 - sa) * da);
        } else if constexpr (Mode == SDL_BLENDMODE_ADD) {
            dr = std::min(255u, sr + dr);
            dg = std::min(255u, sg + dg);
            db = std::min(255u, sb + db);
        } else if constexpr (Mode == SDL_BLENDMODE_MOD) {
            dr = div255(sr * dr);
            dg = div255(sg * dg);
            db = div255(sb * db);
        } else {
            dr = std::min(255u, div255(sr * dr + dr * (255 - sa)));
            dg = std::min(255u, div255(sg * dg + dg * (255 - sa)));
            db = std::min(255u, div255(sb * db + db * (255 - sa)));
            da = std::min(255u, div255(sa * da + da * (255 - sa)));
        }
        out[x] = (d & l.keep) | (dr << l.r) | (dg << l.g) | (db << l.b) | (l.dstAlpha ? da << l.a : 0u);
    }
}

// Lanes of 16 bits, two pixels of four channels at a time; the compiler turns them into the vector unit's
// instructions on any target.
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U8x8 = std::uint8_t __attribute__((vector_size(8)));

inline U16x8 div255(U16x8 x) { return (x + 1 + (x >> 8)) >> 8; }  // x / 255, exact for x <= 255 * 255

inline U16x8 splat(unsigned v) {
    U16x8 r{};
    return r + static_cast<std::uint16_t>(v);
}

// Each pixel's fourth lane (its alpha, or the X of XRGB) in all four of its lanes.
inline U16x8 spreadAlpha(U16x8 v) {
#if defined(__clang__)
    return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
#else
    return __builtin_shuffle(v, U16x8{3, 3, 3, 3, 7, 7, 7, 7});
#endif
}

// How a run of texels lands on a run of pixels, in a layout whose colour is in the low three bytes of a pixel
// (every window format) and whose alpha, if any, is the top one.
struct RunBlend {
    SDL_BlendMode mode;  // BLEND or ADD
    bool srcAlpha, dstAlpha;
    U16x8 tint;        // the colour modulation in the pixels' byte order, 255 in the alpha lanes
    U16x8 alpha;       // the alpha modulation in every lane
    U16x8 alphaLanes;  // 0xffff in the alpha lanes
    bool copy;         // an opaque picture, neither faded nor tinted, over a window without alpha: a plain copy
    bool tinted;
};

// The formulas of SDL's own blitters, as blendRow spells them one pixel at a time, and to the same value. The
// choices are template arguments and the lanes values, so that nothing is looked up again inside the loop.
template <bool Tinted, bool SrcAlpha, bool Add, bool DstAlpha>
inline U16x8 blendTwo(U16x8 s, U16x8 d, U16x8 tint, U16x8 alpha, U16x8 alphaLanes) {
    if constexpr (Tinted) s = div255(s * tint);
    U16x8 a = alpha;
    if constexpr (SrcAlpha) a = div255(spreadAlpha(s) * alpha);
    // Premultiplied colour, and the source's own alpha in its lane.
    U16x8 pre = div255((s | (alphaLanes & 255)) * a);
    if constexpr (Add) {
        U16x8 o = (pre & ~alphaLanes) + d;  // at most 510: the ninth bit says it went over
        return (o | (0 - (o >> 8))) & 255;
    } else {
        U16x8 o = pre + div255((255 - a) * d);
        // A destination without alpha keeps whatever its fourth byte held.
        if constexpr (DstAlpha) return o;
        else return (o & ~alphaLanes) | (d & alphaLanes);
    }
}

inline U16x8 widen(const Uint32* p) {
    U8x8 v;
    std::memcpy(&v, p, 8);
    return __builtin_convertvector(v, U16x8);
}

inline void narrow(Uint32* p, U16x8 v) {
    U8x8 o = __builtin_convertvector(v, U8x8);
    std::memcpy(p, &o, 8);
}

template <bool Tinted, bool SrcAlpha, bool Add, bool DstAlpha>
void blendRunOf(Uint32* out, const Uint32* src, int n, const RunBlend& b) {
    const U16x8 tint = b.tint, alpha = b.alpha, lanes = b.alphaLanes;
    auto two = [&](Uint32* o, const Uint32* s) {
        narrow(o, blendTwo<Tinted, SrcAlpha, Add, DstAlpha>(widen(s), widen(o), tint, alpha, lanes));
    };
    int x = 0;
    for (; x + 2 <= n; x += 2) two(out + x, src + x);
    if (x == n) return;
    // The last pixel goes through the same lanes, padded.
    Uint32 s2[2] = {src[x], 0}, d2[2] = {out[x], 0};
    two(d2, s2);
    out[x] = d2[0];
}

void blendRun(Uint32* out, const Uint32* src, int n, const RunBlend& b) {
    if (b.copy) {
        std::memcpy(out, src, static_cast<std::size_t>(n) * 4);
        return;
    }
    using Run = void (*)(Uint32*, const Uint32*, int, const RunBlend&);
    // [tinted][source alpha][added][destination alpha]
    static constexpr Run runs[2][2][2][2] = {
        {{{&blendRunOf<false, false, false, false>, &blendRunOf<false, false, false, true>},
          {&blendRunOf<false, false, true, false>, &blendRunOf<false, false, true, true>}},
         {{&blendRunOf<false, true, false, false>, &blendRunOf<false, true, false, true>},
          {&blendRunOf<false, true, true, false>, &blendRunOf<false, true, true, true>}}},
        {{{&blendRunOf<true, false, false, false>, &blendRunOf<true, false, false, true>},
          {&blendRunOf<true, false, true, false>, &blendRunOf<true, false, true, true>}},
         {{&blendRunOf<true, true, false, false>, &blendRunOf<true, true, false, true>},
          {&blendRunOf<true, true, true, false>, &blendRunOf<true, true, true, true>}}},
    };
    runs[b.tinted][b.srcAlpha][b.mode == SDL_BLENDMODE_ADD][b.dstAlpha](out, src, n, b);
}

// Pixels of a picture from which its rows are shared among threads; below, handing them out costs more than it
// saves.
constexpr long long kRowsShared = 1 << 16;

long long floorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The x in [0, n) for which lo <= f0 + x * df < hi.
std::pair<long long, long long> insideRange(long long f0, long long df, long long lo, long long hi, long long n) {
    long long x0 = 0, x1 = n;
    if (df > 0) {
        x0 = -floorDiv(f0 - lo, df);
        x1 = -floorDiv(f0 - hi, df);
    } else if (df < 0) {
        x0 = floorDiv(f0 - hi, -df) + 1;
        x1 = floorDiv(f0 - lo, -df) + 1;
    } else if (f0 < lo || f0 >= hi) {
        x1 = 0;
    }
    return {std::max(0LL, x0), std::min(n, x1)};
}

}  // namespace

bool Renderer::compositeInto(SDL_Surface* target, const Tex* t, Uint32 format, const SDL_Rect& box, const Affine& k,
                             const Span& span, SDL_BlendMode mode, SDL_Color col) {
    SDL_PixelFormat* sf = SDL_AllocFormat(format);
    if (!sf) return false;
    const SDL_PixelFormat* df = target->format;
    bool same = sf->Rmask == df->Rmask && sf->Gmask == df->Gmask && sf->Bmask == df->Bmask &&
                (!sf->Amask || !df->Amask || sf->Amask == df->Amask);
    Layout l{sf->Rshift,
             sf->Gshift,
             sf->Bshift,
             sf->Amask ? sf->Ashift : df->Ashift,
             sf->Amask != 0,
             df->Amask != 0,
             ~(df->Rmask | df->Gmask | df->Bmask | df->Amask)};
    SDL_FreeFormat(sf);
    if (!same) return false;
    using Row = void (*)(Uint32*, int, const Uint8*, int, long long, long long, const Span&, const Layout&, SDL_Color);
    Row row = mode == SDL_BLENDMODE_BLEND ? &blendRow<SDL_BLENDMODE_BLEND>
              : mode == SDL_BLENDMODE_ADD ? &blendRow<SDL_BLENDMODE_ADD>
              : mode == SDL_BLENDMODE_MOD ? &blendRow<SDL_BLENDMODE_MOD>
              : mode == SDL_BLENDMODE_MUL ? &blendRow<SDL_BLENDMODE_MUL>
                                          : nullptr;
    if (!row) return false;
    void* sp = nullptr;
    int spitch = 0;
    // What SDL has queued lands first; then the pixels are ours until the next call.
    SDL_RenderFlush(r_);
    if (SDL_LockTexture(t->tex, nullptr, &sp, &spitch) != 0) return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        SDL_UnlockTexture(t->tex);
        return false;
    }
    constexpr double one = 65536.0;
    // Blending and adding, the modes of pictures and particles, go two pixels at a time over the run of a row
    // whose texels lie inside the picture, gathered first; the rarer modes go pixel by pixel over that run.
    auto isColourByte = [](int shift) { return shift == 0 || shift == 8 || shift == 16; };
    const bool inLanes = (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) && isColourByte(l.r) &&
                         isColourByte(l.g) && isColourByte(l.b) && l.r + l.g + l.b == 24 &&
                         ((!l.srcAlpha && !l.dstAlpha) || l.a == 24);
    const bool tinted = (col.r & col.g & col.b) != 255;
    RunBlend blend{mode,
                   l.srcAlpha,
                   l.dstAlpha,
                   splat(255),
                   splat(col.a),
                   splat(0),
                   mode == SDL_BLENDMODE_BLEND && !l.srcAlpha && !l.dstAlpha && col.a == 255 && !tinted,
                   tinted};
    for (int px = 0; px < 2; ++px) {
        blend.tint[px * 4 + l.r / 8] = col.r;
        blend.tint[px * 4 + l.g / 8] = col.g;
        blend.tint[px * 4 + l.b / 8] = col.b;
        blend.alphaLanes[px * 4 + 3] = 0xffff;
    }
    auto rows = [&](int firstRow, int lastRow) {
        // The texels of one scaled or turned row, for each thread that draws rows.
        static thread_local std::vector<Uint32> gathered;
        for (int y = firstRow; y < lastRow; ++y) {
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                                  static_cast<std::ptrdiff_t>(box.y + y) * target->pitch) +
                        box.x;
            double cx = box.x + 0.5, cy = box.y + y + 0.5;
            long long u = std::llround((k.a * cx + k.c * cy + k.tx) * one);
            long long v = std::llround((k.b * cx + k.d * cy + k.ty) * one);
            // The pixels whose texel lies inside the picture: u + x * du in [uLo, uHi) and v + x * dv in [vLo, vHi).
            auto [ux0, ux1] = insideRange(u, span.du, span.uLo, span.uHi, box.w);
            auto [vx0, vx1] = insideRange(v, span.dv, span.vLo, span.vHi, box.w);
            const long long x0 = std::max(ux0, vx0), x1 = std::min(ux1, vx1);
            if (x1 <= x0) continue;
            const int n = static_cast<int>(x1 - x0);
            u += x0 * span.du;
            v += x0 * span.dv;
            if (!inLanes) {
                row(out + x0, n, static_cast<const Uint8*>(sp), spitch, u, v, span, l, col);
                continue;
            }
            const auto* base = static_cast<const Uint8*>(sp);
            const Uint32* run = nullptr;
            if (span.dv == 0 && span.du == 65536) {
                run = reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(v >> 16) * spitch) + (u >> 16);
            } else if (span.dv == 0) {  // upright and scaled: one row of texels
                gathered.resize(static_cast<std::size_t>(n));
                const auto* texels =
                    reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(v >> 16) * spitch);
                Uint32* g = gathered.data();
                for (int i = 0; i < n; ++i, u += span.du) g[i] = texels[u >> 16];
                run = g;
            } else {
                gathered.resize(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i, u += span.du, v += span.dv)
                    gathered[static_cast<std::size_t>(i)] =
                        reinterpret_cast<const Uint32*>(base + static_cast<std::ptrdiff_t>(v >> 16) * spitch)[u >> 16];
                run = gathered.data();
            }
            blendRun(out + x0, run, n, blend);
        }
    };
    // A large picture (a background in a cross-fade) is shared out by rows among a few threads.
    if (static_cast<long long>(box.w) * box.h >= kRowsShared) inParallel(box.h, rows);
    else rows(0, box.h);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UnlockTexture(t->tex);
    return true;
}

Renderer::Tex* Renderer::scratch(Uint32 format) {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(r_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return nullptr;
    Tex& t = scratch_[format];
    if (t.tex && (t.w != ow || t.h != oh)) {
        SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
    }
    if (!t.tex) {
        t.tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        t.w = ow;
        t.h = oh;
    }
    return t.tex ? &t : nullptr;
}

void Renderer::drawTurned(const Tex* t, const SDL_Rect* src, const Affine& m, float w, float h, SDL_Color col) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect s = src ? *src : SDL_Rect{0, 0, t->w, t->h};
    // Only the picture's own pixels are ever read, whatever the rectangle asked for.
    int sx1 = std::clamp(s.x + s.w, 0, t->w), sy1 = std::clamp(s.y + s.h, 0, t->h);
    s.x = std::clamp(s.x, 0, t->w);
    s.y = std::clamp(s.y, 0, t->h);
    s.w = sx1 - s.x;
    s.h = sy1 - s.y;
    if (s.w <= 0 || s.h <= 0) return;
    Uint32 format = 0;
    // Four bytes a pixel, with or without alpha (XRGB counts 24 bits).
    if (SDL_QueryTexture(t->tex, &format, nullptr, nullptr, nullptr) != 0 || SDL_BYTESPERPIXEL(format) != 4) return;
    // A picture without alpha is copied into a scratch of the same channel order with alpha, opaque, so that
    // the pixels around the quad can be transparent.
    Uint32 scratchFormat = format == SDL_PIXELFORMAT_RGB888   ? Uint32{SDL_PIXELFORMAT_ARGB8888}
                           : format == SDL_PIXELFORMAT_BGR888 ? Uint32{SDL_PIXELFORMAT_ABGR8888}
                                                              : format;
    if (!SDL_ISPIXELFORMAT_ALPHA(scratchFormat)) return;
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(r_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
    // The device pixels the quad covers, inside the output and the clip.
    Point p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
    float xMin = p[0].x, xMax = p[0].x, yMin = p[0].y, yMax = p[0].y;
    for (const Point& q : p) {
        xMin = std::min(xMin, q.x);
        xMax = std::max(xMax, q.x);
        yMin = std::min(yMin, q.y);
        yMax = std::max(yMax, q.y);
    }
    SDL_Rect area{0, 0, ow, oh};
    if (SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(r_, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return;
    }
    for (const Point& q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    float big = 1e6f;
    int bx0 = static_cast<int>(std::floor(std::clamp(xMin, -big, big))),
        by0 = static_cast<int>(std::floor(std::clamp(yMin, -big, big)));
    int bx1 = static_cast<int>(std::ceil(std::clamp(xMax, -big, big))),
        by1 = static_cast<int>(std::ceil(std::clamp(yMax, -big, big)));
    SDL_Rect box{bx0, by0, bx1 - bx0, by1 - by0};
    if (!SDL_IntersectRect(&box, &area, &box)) return;
    Affine inv = m.inverse();
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return;
    // Device pixel centre -> texel, in 16.16 fixed point.
    Affine k = Affine{s.w / w, 0, 0, s.h / h, static_cast<float>(s.x), static_cast<float>(s.y)} * inv;
    // A picture squeezed to (almost) nothing along one side walks its texels in steps too long to count.
    for (float v : {k.a, k.b, k.c, k.d, k.tx, k.ty})
        if (!std::isfinite(v) || std::fabs(v) > 1e7f) return;
    constexpr double one = 65536.0;
    const long long uLo = static_cast<long long>(s.x) << 16, uHi = static_cast<long long>(s.x + s.w) << 16;
    const long long vLo = static_cast<long long>(s.y) << 16, vHi = static_cast<long long>(s.y + s.h) << 16;
    const long long du = std::llround(static_cast<double>(k.a) * one),
                    dv = std::llround(static_cast<double>(k.b) * one);

    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(t->tex, &mode);
    Span span{du, dv, uLo, uHi, vLo, vHi};
    if (SDL_Surface* target = withAlpha_ ? SDL_GetWindowSurface(SDL_RenderGetWindow(r_)) : nullptr;
        target && target->format->BytesPerPixel == 4 && target->w >= ow && target->h >= oh) {
        if (compositeInto(target, t, format, box, k, span, mode, col)) return;
    }
    Tex* sc = scratch(scratchFormat);
    if (!sc) return;
    // Pixels outside the quad must leave the screen as it is: transparent, or white where the mode multiplies.
    // A multiplying mode ignores alpha, so its colour is applied here, where those pixels are known.
    bool mod = mode == SDL_BLENDMODE_MOD;
    SDL_PixelFormat* pf = SDL_AllocFormat(scratchFormat);
    if (!pf) return;
    const Uint32 opaque = scratchFormat != format ? pf->Amask : 0;
    Uint32 neutral = mod ? SDL_MapRGBA(pf, 255, 255, 255, 255) : 0;
    bool tintHere = mod && (col.r & col.g & col.b) != 255;

    void* sp = nullptr;
    void* dp = nullptr;
    int spitch = 0, dpitch = 0;
    if (SDL_LockTexture(t->tex, nullptr, &sp, &spitch) != 0) {
        SDL_FreeFormat(pf);
        return;
    }
    if (SDL_LockTexture(sc->tex, &box, &dp, &dpitch) != 0) {
        SDL_UnlockTexture(t->tex);
        SDL_FreeFormat(pf);
        return;
    }
    const auto* srcBase = static_cast<const Uint8*>(sp);
    for (int y = 0; y < box.h; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dp) + static_cast<std::ptrdiff_t>(y) * dpitch);
        double cx = box.x + 0.5, cy = box.y + y + 0.5;
        long long u = std::llround((k.a * cx + k.c * cy + k.tx) * one);
        long long v = std::llround((k.b * cx + k.d * cy + k.ty) * one);
        for (int x = 0; x < box.w; ++x, u += du, v += dv) {
            if (u < uLo || u >= uHi || v < vLo || v >= vHi) {
                out[x] = neutral;
                continue;
            }
            Uint32 px =
                reinterpret_cast<const Uint32*>(srcBase + static_cast<std::ptrdiff_t>(v >> 16) * spitch)[u >> 16] |
                opaque;
            if (tintHere) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(px, pf, &r, &g, &b, &a);
                px = SDL_MapRGBA(pf, static_cast<Uint8>(r * col.r / 255), static_cast<Uint8>(g * col.g / 255),
                                 static_cast<Uint8>(b * col.b / 255), a);
            }
            out[x] = px;
        }
    }
    SDL_UnlockTexture(sc->tex);
    SDL_UnlockTexture(t->tex);
    SDL_FreeFormat(pf);
    SDL_SetTextureBlendMode(sc->tex, mode);
    if (mod) SDL_SetTextureColorMod(sc->tex, 255, 255, 255);
    else SDL_SetTextureColorMod(sc->tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(sc->tex, col.a);
    SDL_RenderCopy(r_, sc->tex, &box, &box);
}

void Renderer::flush() {
    if (!verts_.empty() && batchTex_) {
        // The vertices carry the colour; the copies above may have left a modulation on the texture.
        SDL_SetTextureColorMod(batchTex_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTex_, 255);
        SDL_RenderGeometry(r_, batchTex_, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                           static_cast<int>(idx_.size()));
    }
    verts_.clear();
    idx_.clear();
}

void Renderer::setClip(const SDL_Rect* r) {
    flush();
    SDL_RenderSetClipRect(r_, r);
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
    notePeak();
    return out;
}

namespace {

// The x in [0, n) for which 0 <= f0 + x * df < limit, give or take a pixel at each end.
std::pair<int, int> roughlyInside(double f0, double df, double limit, int n) {
    double lo = 0, hi = n;
    if (df > 0) {
        lo = -f0 / df;
        hi = (limit - f0) / df;
    } else if (df < 0) {
        lo = (limit - f0) / df;
        hi = -f0 / df;
    } else if (f0 < 0 || f0 >= limit) {
        return {0, 0};
    }
    lo = std::clamp(std::floor(lo) - 1, 0.0, static_cast<double>(n));
    hi = std::clamp(std::ceil(hi) + 1, 0.0, static_cast<double>(n));
    return {static_cast<int>(lo), static_cast<int>(hi)};
}

}  // namespace

Uint32 Renderer::maskedFormat() const { return withAlpha_ ? withAlpha_ : Uint32{SDL_PIXELFORMAT_RGBA32}; }

const std::vector<Uint8>& Renderer::coverOf(const std::string& maskFile, SDL_Surface* mask) {
    Pixels& p = surfaces_[maskFile];
    if (p.cover.empty() && mask->w > 0 && mask->h > 0) {
        // How much each mask pixel lets through: its grey times its alpha.
        p.cover.resize(static_cast<std::size_t>(mask->w) * static_cast<std::size_t>(mask->h));
        for (int y = 0; y < mask->h; ++y) {
            const Uint8* mp = static_cast<const Uint8*>(mask->pixels) + y * mask->pitch;
            for (int x = 0; x < mask->w; ++x, mp += 4)
                p.cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask->w) + static_cast<std::size_t>(x)] =
                    static_cast<Uint8>((mp[0] + mp[1] + mp[2]) / 3u * mp[3] / 255u);
        }
        pictureBytes_ += p.cover.size();
        notePeak();
    }
    return p.cover;
}

const Renderer::Tex* Renderer::masked(std::uint64_t serial, const std::string& key, const std::string& file,
                                      const std::string& maskFile, const Affine& objectToMask, float w, float h,
                                      float maskW, float maskH) {
    Masked& m = masked_[serial];
    m.used = frame_;
    if (m.tex.tex && m.key == key) return &m.tex;
    SDL_Surface* img = surface(file);
    SDL_Surface* mask = surface(maskFile);
    if (!img || !mask) return nullptr;
    if (!m.tex.tex || m.tex.w != img->w || m.tex.h != img->h) {
        if (m.tex.tex) {
            SDL_DestroyTexture(m.tex.tex);
            pictureBytes_ -= bytesOf(m.tex);
        }
        m.tex.tex = SDL_CreateTexture(r_, maskedFormat(), SDL_TEXTUREACCESS_STREAMING, img->w, img->h);
        m.tex.w = img->w;
        m.tex.h = img->h;
        if (!m.tex.tex) return nullptr;
        pictureBytes_ += bytesOf(m.tex);
        notePeak();
        SDL_SetTextureBlendMode(m.tex.tex, SDL_BLENDMODE_BLEND);
    }
    m.key = key;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m.tex.tex, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_PixelFormat* pf = SDL_AllocFormat(maskedFormat());
    if (!pf) {
        SDL_UnlockTexture(m.tex.tex);
        return nullptr;
    }
    const int rs = pf->Rshift, gs = pf->Gshift, bs = pf->Bshift, as = pf->Ashift;
    SDL_FreeFormat(pf);
    const std::vector<Uint8>& cover = coverOf(maskFile, mask);
    // White in the mask shows the picture, black hides it; outside the mask nothing shows.
    float kx = w / img->w, ky = h / img->h;
    float mx = mask->w / maskW, my = mask->h / maskH;
    // The mask's point under each pixel centre moves by the same step from one pixel of a row to the next.
    const Point o = objectToMask.apply({0, 0});
    const Point ex = objectToMask.apply({kx, 0}), ey = objectToMask.apply({0, ky});
    const double sxx = (ex.x - o.x) * mx, sxy = (ex.y - o.y) * my;  // per pixel along a row
    const double syx = (ey.x - o.x) * mx, syy = (ey.y - o.y) * my;  // per row
    for (int y = 0; y < img->h; ++y) {
        const Uint8* src = static_cast<const Uint8*>(img->pixels) + y * img->pitch;
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        const double rx = o.x * mx + 0.5 * sxx + (y + 0.5) * syx, ry = o.y * my + 0.5 * sxy + (y + 0.5) * syy;
        // Only the pixels over the mask are worked out (a lens is a small part of its picture); a pixel more on
        // each side is looked at, against rounding, and the rest is transparent.
        auto [ax0, ax1] = roughlyInside(rx, sxx, mask->w, img->w);
        auto [ay0, ay1] = roughlyInside(ry, sxy, mask->h, img->w);
        const int x0 = std::max(ax0, ay0), x1 = std::max(x0, std::min(ax1, ay1));
        std::fill(dst, dst + x0, Uint32{0});
        std::fill(dst + x1, dst + img->w, Uint32{0});
        for (int x = x0; x < x1; ++x) {
            const double qx = rx + x * sxx, qy = ry + x * sxy;
            unsigned c = 0;
            if (qx >= 0 && qy >= 0 && qx < mask->w && qy < mask->h)
                c = cover[static_cast<std::size_t>(static_cast<int>(qy)) * static_cast<std::size_t>(mask->w) +
                          static_cast<std::size_t>(static_cast<int>(qx))];
            const Uint8* sp = src + x * 4;
            dst[x] = Uint32{sp[0]} << rs | Uint32{sp[1]} << gs | Uint32{sp[2]} << bs | div255(sp[3] * c) << as;
        }
    }
    SDL_UnlockTexture(m.tex.tex);
    return &m.tex;
}

void Renderer::beginFrame() {
    ++frame_;
    trim(kCacheBytes);
    for (auto it = masked_.begin(); it != masked_.end();) {
        if (frame_ - it->second.used > 30) {
            if (it->second.tex.tex) {
                SDL_DestroyTexture(it->second.tex.tex);
                pictureBytes_ -= bytesOf(it->second.tex);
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

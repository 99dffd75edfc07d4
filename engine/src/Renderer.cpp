#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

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
        TTF_SetFontWrappedAlign(f, o.align == Align::center ? TTF_WRAPPED_ALIGN_CENTER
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

Renderer::Renderer(SDL_Renderer* r, float scale) : r_(r), scale_(scale) {}

Renderer::~Renderer() {
    for (auto& [k, sf] : surfaces_)
        if (sf) SDL_FreeSurface(sf);
    for (auto& [k, m] : masked_)
        if (m.tex.tex) SDL_DestroyTexture(m.tex.tex);
    for (auto* m : {&pictures_, &placeholders_, &texts_, &rounded_})
        for (auto& [k, t] : *m)
            if (t.tex) SDL_DestroyTexture(t.tex);
    if (white_.tex) SDL_DestroyTexture(white_.tex);
}

static Renderer::Tex fromSurface(SDL_Renderer* r, SDL_Surface* s) {
    Renderer::Tex t;
    if (!s) return t;
    t.tex = SDL_CreateTextureFromSurface(r, s);
    t.w = s->w;
    t.h = s->h;
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return t;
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
        Tex t;
        if (SDL_Surface* s = IMG_Load(pathOf(file).c_str())) {
            t = fromSurface(r_, s);
            SDL_FreeSurface(s);
        } else {
            logOnce("Missing picture: " + file);
        }
        it = pictures_.emplace(file, t).first;
    }
    return it->second.tex ? &it->second : nullptr;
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
    if (it != placeholders_.end()) return &it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    Color c = tintFor(name);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 110));
    int bw = std::max(1, static_cast<int>(scale_));
    Uint32 edge = SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 230);
    SDL_Rect e[4] = {{0, 0, pw, bw}, {0, ph - bw, pw, bw}, {0, 0, bw, ph}, {pw - bw, 0, bw, ph}};
    SDL_FillRects(s, e, 4, edge);
    // The file name, without its folder, in small text.
    std::string label = name;
    if (auto p = label.find_last_of('/'); p != std::string::npos) label = label.substr(p + 1);
    TextOptions o;
    o.text = label;
    o.size = 9;
    o.width = std::max(10.f, w - 4);
    o.color = {0, 0, 0, 255};
    if (SDL_Surface* ts = renderTextSurface(o, scale_)) {
        SDL_SetSurfaceColorMod(ts, 20, 20, 20);
        SDL_Rect dst{2 * bw, 2 * bw, ts->w, ts->h};
        SDL_BlitSurface(ts, nullptr, s, &dst);
        SDL_FreeSurface(ts);
    }
    Tex t = fromSurface(r_, s);
    SDL_FreeSurface(s);
    return &placeholders_.emplace(key, t).first->second;
}

const Renderer::Tex* Renderer::white() {
    if (!white_.tex) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = fromSurface(r_, s);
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
    if (it != rounded_.end()) return &it->second;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int yy = 0; yy < ph; ++yy)
        for (int xx = 0; xx < pw; ++xx) {
            float cx = std::clamp(xx + 0.5f, rad, pw - rad), cy = std::clamp(yy + 0.5f, rad, ph - rad);
            float d = std::hypot(xx + 0.5f - cx, yy + 0.5f - cy);
            float cover = std::clamp(rad - d + 0.5f, 0.f, 1.f);
            px[yy * (s->pitch / 4) + xx] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(cover * 255));
        }
    Tex t = fromSurface(r_, s);
    SDL_FreeSurface(s);
    return &rounded_.emplace(key, t).first->second;
}

const Renderer::Tex* Renderer::text(const TextOptions& o, float& wUnits, float& hUnits) {
    std::string key = o.font + "|" + std::to_string(o.size) + "|" + std::to_string(o.width) + "|" +
                      std::to_string(static_cast<int>(o.align)) + "|" + std::to_string(scale_) + "|" + o.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() > 400) {
            flush();
            for (auto& [k, t] : texts_)
                if (t.tex) SDL_DestroyTexture(t.tex);
            texts_.clear();
        }
        SDL_Surface* s = renderTextSurface(o, scale_);
        Tex t = fromSurface(r_, s);
        if (s) SDL_FreeSurface(s);
        it = texts_.emplace(key, t).first;
    }
    if (!it->second.tex) return nullptr;
    wUnits = it->second.w / scale_;
    hUnits = it->second.h / scale_;
    return &it->second;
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

void Renderer::quad(const Tex* t, const SDL_Rect* src, const Affine& m, float w, float h, Color c, float alpha, Blend b) {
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
        flush();
        Point p0 = m.apply({0, 0});
        SDL_FRect dst{p0.x, p0.y, w * m.a, h * m.d};
        SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->tex, col.a);
        SDL_RenderCopyF(r_, t->tex, src, &dst);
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
    if (it != surfaces_.end()) return it->second;
    SDL_Surface* out = nullptr;
    if (SDL_Surface* s = IMG_Load(pathOf(file).c_str())) {
        out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    surfaces_[file] = out;
    return out;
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
        if (m.tex.tex) SDL_DestroyTexture(m.tex.tex);
        m.tex.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, img->w, img->h);
        m.tex.w = img->w;
        m.tex.h = img->h;
        if (!m.tex.tex) return nullptr;
        SDL_SetTextureBlendMode(m.tex.tex, SDL_BLENDMODE_BLEND);
    }
    m.key = key;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m.tex.tex, nullptr, &pixels, &pitch) != 0) return nullptr;
    // White in the mask shows the picture, black hides it; outside the mask nothing shows.
    float kx = w / img->w, ky = h / img->h;
    float mx = mask->w / maskW, my = mask->h / maskH;
    for (int y = 0; y < img->h; ++y) {
        const Uint8* src = static_cast<const Uint8*>(img->pixels) + y * img->pitch;
        Uint8* dst = static_cast<Uint8*>(pixels) + y * pitch;
        for (int x = 0; x < img->w; ++x) {
            Point q = objectToMask.apply({(x + 0.5f) * kx, (y + 0.5f) * ky});
            int mxp = static_cast<int>(std::floor(q.x * mx)), myp = static_cast<int>(std::floor(q.y * my));
            unsigned cover = 0;
            if (mxp >= 0 && myp >= 0 && mxp < mask->w && myp < mask->h) {
                const Uint8* mp = static_cast<const Uint8*>(mask->pixels) + myp * mask->pitch + mxp * 4;
                cover = (mp[0] + mp[1] + mp[2]) / 3u * mp[3] / 255u;
            }
            dst[x * 4 + 0] = src[x * 4 + 0];
            dst[x * 4 + 1] = src[x * 4 + 1];
            dst[x * 4 + 2] = src[x * 4 + 2];
            dst[x * 4 + 3] = static_cast<Uint8>(src[x * 4 + 3] * cover / 255u);
        }
    }
    SDL_UnlockTexture(m.tex.tex);
    return &m.tex;
}

void Renderer::beginFrame() {
    ++frame_;
    for (auto it = masked_.begin(); it != masked_.end();) {
        if (frame_ - it->second.used > 30) {
            if (it->second.tex.tex) SDL_DestroyTexture(it->second.tex.tex);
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

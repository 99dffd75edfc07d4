// Fonts by family through fontconfig, text rendered to pixels, and the renderer's texts.

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "internal.h"

namespace eng {

namespace {

// Sorts by family first, then by size, so one family opened at several sizes gives separate
// entries.
struct FontKey {
    std::string family;
    int size;
    bool operator<(const FontKey& o) const { return family != o.family ? family < o.family : size < o.size; }
};

// Owns the open fonts. A null entry records a font that could not be opened, so the attempt is not
// repeated on later calls.
std::map<FontKey, TTF_Font*>& fontCache() {
    static std::map<FontKey, TTF_Font*> c;
    return c;
}

std::map<std::string, std::string>& fontFiles() {
    static std::map<std::string, std::string> c;
    return c;
}

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
// UTF-8 names become where char is signed.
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
        // FcFontMatch answers with the nearest font it has, so an exact search must compare names
        // itself. A font can carry several family names; the loop tries them in turn until one
        // matches, ignoring case, or the index runs past the last.
        for (int i = 0; exact && !ok; ++i) {
            FcChar8* fam = nullptr;
            if (FcPatternGetString(m, FC_FAMILY, i, &fam) != FcResultMatch) break;
            ok = lower(reinterpret_cast<const char*>(fam)) == lower(family);
        }
        // The string f points to belongs to the pattern m, so it is copied into file before m is
        // destroyed.
        if (ok && FcPatternGetString(m, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<const char*>(f);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return file;
}

// Tries the family itself, then its configured substitutes in order, then the fallback by exact
// name, and last whatever fontconfig finds nearest to the fallback.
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
        // Logged even when the fallback was found, but not for a family that has substitutes
        // configured.
        if (!family.empty() && tries.empty()) logOnce("Missing font: " + family);
    }
    // An empty result is stored too, so a family without a file is searched for once until
    // clearFonts.
    fontFiles()[family] = file;
    return file;
}

}  // namespace

// The cache keeps ownership: callers must not close the font, and the pointer dies with
// clearFonts. Null means no file was found or it would not open.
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

// Size is in units and scale in pixels per unit: size 20 at scale 1.5 opens a 30 pixel font. The
// caller frees the surface.
SDL_Surface* renderTextSurface(const TextOptions& o, float scale) {
    if (o.text.empty()) return nullptr;
    TTF_Font* f = openFont(o.font, static_cast<int>(std::lround(o.size * scale)));
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (o.width > 0) {
        // Set before each wrapped rendering, because the font is shared through the cache and
        // still has the alignment of its last user.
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

std::string textName(const TextOptions& o) {
    // Nothing a picture's file is named like: the two never meet in one cache, but they do in what the stage names.
    return "text|" + o.font + "|" + std::to_string(o.size) + "|" + std::to_string(o.width) + "|" +
           std::to_string(static_cast<int>(o.align)) + "|" + o.text;
}

// The scale is part of the key, so a text is rendered anew when the scale changes. A failed
// rendering is cached as well; null is then returned and both sizes stay untouched. A texture 300
// pixels wide at scale 1.5 measures 200 units.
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

}  // namespace eng

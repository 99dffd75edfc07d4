// The software renderer's path for what SDL's blitters draw slowly: turned, scaled, faded and tinted pictures
// resampled straight into a window's pixels, two at a time in the vector unit, or into a scratch texture.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "internal.h"

namespace eng {

namespace {

using eng::div255;  // beside the lanes' own below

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

}  // namespace eng

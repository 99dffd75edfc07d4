// Masked pictures: a picture's pixels through a mask's coverage, remade when the mask moves.

#include <algorithm>

#include "internal.h"

namespace eng {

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
        notePicturePeak();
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
            pictureBytes_ -= m.tex.bytes();
        }
        m.tex.tex = SDL_CreateTexture(r_, maskedFormat(), SDL_TEXTUREACCESS_STREAMING, img->w, img->h);
        m.tex.w = img->w;
        m.tex.h = img->h;
        if (!m.tex.tex) return nullptr;
        pictureBytes_ += m.tex.bytes();
        notePicturePeak();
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

}  // namespace eng

// The renderer's draw calls: quads batched by texture and blend mode, plain copies and fills where SDL is fastest.

#include <algorithm>
#include <cmath>

#include "internal.h"

namespace eng {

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

}  // namespace eng

/*
 * Finds the app's window by trying SDL window ids 1 to 63 for one with a renderer, and names a
 * window's renderer.
 */
#include "window.h"

#include <SDL.h>

namespace bench {

SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && SDL_GetRenderer(w)) return w;
    return nullptr;
}

std::string rendererName(SDL_Window* w) {
    SDL_RendererInfo info{};
    SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr;
    return r && SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "none";
}

}  // namespace bench

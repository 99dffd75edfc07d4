#pragma once
// The game's window, as the benchmarks find it: the app makes it and keeps it to itself.

#include <string>

struct SDL_Window;

namespace bench {

// The window the app made (the first with a renderer), or nothing.
SDL_Window* gameWindow();
// The name of the renderer on a window ("software", "opengl", ...), or "none".
std::string rendererName(SDL_Window* w);

}  // namespace bench

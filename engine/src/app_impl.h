#pragma once
// The app's own state, shared by its parts (App.cpp, AppWindow.cpp, TouchDispatch.cpp).

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Context.h"
#include "engine/Geometry.h"
#include "engine/Script.h"
#include "internal.h"

namespace eng {

// Whether SDL's video driver was named (SDL_VIDEODRIVER, or the hint of that name); an empty name leaves the choice
// to SDL, as none does.
bool videoDriverAskedFor();
// Says on the error stream that no window can be shown, why, and how to run without one.
void reportNoDisplay(const std::string& why);

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    SDL_Surface* shotSurface = nullptr;
    SDL_Renderer* shotSdl = nullptr;
    std::unique_ptr<Renderer> shotRenderer;
    std::unique_ptr<Context> game;
    ScriptRunner script;
    struct Input {
        Phase phase;
        float x, y;
        int id;
    };
    std::vector<Input> queue;
    std::map<int, Point> starts;
    bool suspended = false;
    bool sdlUp = false;
    bool noAssets = false;  // the asset folder holds none of the settings' asset folders
    float scale = 1, offX = 0, offY = 0;
};

}  // namespace eng

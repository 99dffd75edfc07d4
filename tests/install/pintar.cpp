// Makes the pictures the install test gives the game, and reads back a pixel of what the game drew.
//   pintar FILE W H R G B      writes a picture of one colour (PNG, or JPEG for a .jpg name)
//   pintar --pixel FILE X Y    prints the colour of one pixel as "R G B"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int pintar(const std::string& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 1;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    const bool jpg = file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0;
    const int rc = jpg ? IMG_SaveJPG(s, file.c_str(), 95) : IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return rc == 0 ? 0 : 1;
}

int pixel(const std::string& file, int x, int y) {
    SDL_Surface* cargada = IMG_Load(file.c_str());
    if (!cargada) return 1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(cargada, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(cargada);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 1;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    std::printf("%d %d %d\n", p[0], p[1], p[2]);
    SDL_FreeSurface(s);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--pixel") return pixel(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 7)
        return pintar(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), static_cast<Uint8>(std::atoi(argv[4])),
                      static_cast<Uint8>(std::atoi(argv[5])), static_cast<Uint8>(std::atoi(argv[6])));
    std::fprintf(stderr, "usage: pintar FILE W H R G B | pintar --pixel FILE X Y\n");
    return 2;
}

// Drawing on SDL's software renderer, into a surface (as headless pictures are taken) and into a window (as a
// phone without a GPU path shows the game): turned and mirrored pictures, and how long pictures stay decoded.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

namespace {

struct Rgb {
    int r, g, b;
};

// A software renderer drawing into a surface of RGBA32 or into a hidden window of the video driver's own format.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Target(bool onWindow, int w, int h) {
        if (onWindow) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
            window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
            if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
    SDL_Surface* pixels() const { return window ? SDL_GetWindowSurface(window) : surface; }
    Rgb at(int x, int y) const {
        SDL_Surface* s = pixels();
        Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return {r, g, b};
    }
};

// A screen's worth of each: a surface, as headless pictures are taken, and a window, as a phone shows the game.
struct SurfaceAndWindow {
    Target onSurface, onWindow;
    explicit SurfaceAndWindow(float scale)
        : onSurface(false, static_cast<int>(480 * scale), static_cast<int>(320 * scale)),
          onWindow(true, static_cast<int>(480 * scale), static_cast<int>(320 * scale)) {}
};

class Drawing : public Headless {
protected:
    // The app keeps a renderer of its own for the last SDL renderer it drew into: it must draw elsewhere before a
    // target goes, and that last one ends after the app.
    std::unique_ptr<Target> parking = std::make_unique<Target>(false, 8, 8);
    void TearDown() override {
        Headless::TearDown();
        parking.reset();
    }
    void release() { app->draw(parking->renderer, 1, 0, 0); }
    // A picture of w x h pixels: the left half red, the right half blue (written with its "@2" form, of twice the
    // size and the same halves).
    // A picture of one colour, and its "@2" form.
    void solid(const std::string& file, int w, int h, Color c) {
        std::filesystem::create_directories(std::filesystem::path(dataDir + "/" + file).parent_path());
        for (int k : {1, 2}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * k, h * k, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
            IMG_SavePNG(s, (dataDir + "/" + (k == 1 ? file : file.substr(0, file.size() - 4) + "@2.png")).c_str());
            SDL_FreeSurface(s);
        }
    }
    // An opaque one has no alpha channel at all, as a photograph (written as a bitmap, which keeps it so; the
    // decoder reads the content, not the name).
    void picture(const std::string& file, int w, int h, bool opaque = false) {
        std::filesystem::create_directories(std::filesystem::path(dataDir + "/" + file).parent_path());
        for (int k : {1, 2}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * k, h * k, opaque ? 24 : 32,
                                                            opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
            SDL_Rect left{0, 0, w * k / 2, h * k}, right{w * k / 2, 0, w * k - w * k / 2, h * k};
            SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
            SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
            std::string name = k == 1 ? file : file.substr(0, file.size() - 4) + "@2.png";
            if (opaque) SDL_SaveBMP(s, (dataDir + "/" + name).c_str());
            else IMG_SavePNG(s, (dataDir + "/" + name).c_str());
            SDL_FreeSurface(s);
        }
    }
    // Runs check(c, scale, both) for every case at scale 1 and 2, each on a fresh surface and window.
    template <class Case, std::size_t N, class Check>
    void onBothAtEachScale(const Case (&cases)[N], Check check) {
        for (float scale : {1.f, 2.f})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
                SurfaceAndWindow both(scale);
                ASSERT_NE(both.onWindow.renderer, nullptr) << SDL_GetError();
                check(c, scale, both);
                release();
            }
    }
    // Draws the stage on both, and tells how many pixels differ by more than rounding; the largest difference in
    // worst.
    int drawOnBoth(SurfaceAndWindow& t, float scale, int& worst) {
        draw(t.onSurface, scale);
        draw(t.onWindow, scale);
        int n = 0;
        for (int y = 0; y < t.onWindow.pixels()->h; ++y)
            for (int x = 0; x < t.onWindow.pixels()->w; ++x) {
                Rgb a = t.onSurface.at(x, y), b = t.onWindow.at(x, y);
                int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                worst = std::max(worst, d);
                n += d > 2;
            }
        return n;
    }
    void draw(Target& t, float scale) {
        app->draw(t.renderer, scale, 0, 0);
        SDL_RenderPresent(t.renderer);
    }
};

struct TurnCase {
    const char* name;
    float rotation, xScale, yScale;
};

const TurnCase kTurns[] = {
    {"upright", 0, 1, 1},          {"quarter turn", 90, 1, 1},         {"half turn", 180, 1, 1},
    {"three quarters", 270, 1, 1}, {"an odd angle", 33, 1, 1},         {"mirrored", 0, -1, 1},
    {"upside down", 0, 1, -1},     {"mirrored and turned", 45, -1, 1}, {"mirrored and scaled", 0, -1.7f, 1.3f},
};

}  // namespace

// Each frame of a sheet, however it is turned or mirrored, shows its own pixels and none of its neighbour's: the
// drawing path reads only inside the frame (the sheet is red on the left frame, blue on the right).
TEST_F(Drawing, ATurnedOrMirroredFrameShowsNoneOfItsNeighbour) {
    picture("Graficos/sheet.png", 64, 32);
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->file = "Graficos/sheet.png";
    sheet->sheetWidth = 64;
    sheet->sheetHeight = 32;
    sheet->frameWidth = 32;
    sheet->frameHeight = 32;
    sheet->frames = {{0, 0, 32, 32, 0, 0}, {32, 0, 32, 32, 0, 0}};
    for (bool onWindow : {false, true})
        for (float scale : {1.f, 2.f})
            for (const TurnCase& c : kTurns) {
                SCOPED_TRACE(std::string(c.name) + (onWindow ? " on a window" : " on a surface") + " at scale " +
                             std::to_string(scale));
                Target t(onWindow, static_cast<int>(480 * scale), static_cast<int>(320 * scale));
                ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
                auto sprite = std::make_shared<Sprite>(sheet, std::vector<SpriteSequence>{{"all", {1, 2}, 100, 0}});
                stage().insert(sprite);
                sprite->setPosition(240, 160);
                sprite->rotation = c.rotation;
                sprite->xScale = c.xScale;
                sprite->yScale = c.yScale;
                draw(t, scale);
                Rgb mid = t.at(static_cast<int>(240 * scale), static_cast<int>(160 * scale));
                EXPECT_EQ(mid.r, 255);
                int blue = 0;
                for (int y = 0; y < t.pixels()->h; ++y)
                    for (int x = 0; x < t.pixels()->w; ++x) blue += t.at(x, y).b > 0;
                EXPECT_EQ(blue, 0);
                sprite->removeSelf();
                release();
            }
}

// Mirroring puts the right half on the left, on every target and scale; a faded picture is blended, not copied.
TEST_F(Drawing, AMirroredPictureShowsItsRightHalfOnTheLeft) {
    picture("Graficos/halves.png", 40, 20);
    for (bool onWindow : {false, true})
        for (float scale : {1.f, 2.f}) {
            SCOPED_TRACE(std::string(onWindow ? "on a window" : "on a surface") + " at scale " + std::to_string(scale));
            Target t(onWindow, static_cast<int>(480 * scale), static_cast<int>(320 * scale));
            ASSERT_NE(t.renderer, nullptr) << SDL_GetError();
            auto img = game().image("Graficos/halves.png", 200, 100, 240, 160);
            img->xScale = -1;
            draw(t, scale);
            auto px = [&](float x, float y) { return t.at(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
            EXPECT_EQ(px(190, 160).b, 255);  // the picture's right half, now left of the centre
            EXPECT_EQ(px(290, 160).r, 255);
            EXPECT_EQ(px(130, 160).b, 0);  // nothing beside it
            img->xScale = 1;
            img->alpha = 0.5f;
            draw(t, scale);
            Rgb faded = px(190, 160);
            EXPECT_NEAR(faded.r, 128, 2);  // half red over black
            EXPECT_EQ(faded.b, 0);
            img->removeSelf();
            release();
        }
}

// A faded picture, tinted, turned or drawn larger or smaller than its art (texts and pictures in a cross-fade,
// particles), looks on a window as SDL's own blitters draw it on a surface: the same blend, the same texels,
// nothing outside its place.
TEST_F(Drawing, AFadedTintedOrScaledPictureLooksTheSameOnAWindowAsOnASurface) {
    struct Case {
        const char* name;
        float w, h, alpha;
        Color tint;
        float rotation = 0, xScale = 1;
        Blend blend = Blend::normal;
        bool opaque = false;
    };
    const Case cases[] = {
        {"faded", 40, 20, 0.5f, {255, 255, 255, 255}},
        {"faded and tinted", 40, 20, 0.7f, {200, 100, 50, 255}},
        {"faded and enlarged", 68, 26, 0.4f, {255, 255, 255, 255}},
        {"faded and shrunk", 24, 15, 0.6f, {255, 255, 255, 255}},
        {"faded, tinted and enlarged", 61.5f, 33.3f, 0.3f, {90, 255, 160, 255}},
        {"turned", 40, 20, 1, {255, 255, 255, 255}, 33},
        {"turned, faded and tinted", 50, 30, 0.6f, {120, 255, 200, 255}, 200},
        {"mirrored and faded", 40, 20, 0.5f, {255, 255, 255, 255}, 0, -1},
        {"turned and added", 40, 20, 0.8f, {255, 160, 255, 255}, 71, 1, Blend::additive},
        {"added upright", 40, 20, 0.5f, {255, 255, 255, 255}, 0, 1, Blend::additive},
        {"tinted", 40, 20, 1, {250, 120, 90, 255}},
        {"enlarged", 71, 29, 1, {255, 255, 255, 255}},
        {"shrunk", 26, 13, 1, {255, 255, 255, 255}},
        {"an opaque photograph", 40, 20, 1, {255, 255, 255, 255}, 0, 1, Blend::normal, true},
        {"an opaque photograph zoomed in", 52, 26, 1, {255, 255, 255, 255}, 0, 1, Blend::normal, true},
        {"an opaque photograph zoomed in and faded", 52, 26, 0.6f, {255, 255, 255, 255}, 0, 1, Blend::normal, true},
    };
    picture("Graficos/halves.png", 40, 20);
    picture("Graficos/photo.png", 40, 20, true);
    solid("Graficos/green.png", 48, 32, {0, 200, 0, 255});
    onBothAtEachScale(cases, [&](const Case& c, float scale, SurfaceAndWindow& both) {
        const Target& onWindow = both.onWindow;
        auto back = game().image("Graficos/green.png", 480, 320, 240, 160);  // something to blend over
        auto img = game().image(c.opaque ? "Graficos/photo.png" : "Graficos/halves.png", c.w, c.h, 240.3f, 160.6f);
        img->alpha = c.alpha;
        img->tint = c.tint;
        img->rotation = c.rotation;
        img->xScale = c.xScale;
        img->blend = c.blend;
        int worst = 0, differ = drawOnBoth(both, scale, worst);
        // A texel more or less along an edge of the picture or between its halves, and rounding elsewhere.
        EXPECT_LE(differ, static_cast<int>(2 * (c.w + c.h) * scale)) << "worst " << worst;
        if (c.rotation == 0 && c.xScale == 1 && c.blend == Blend::normal) {
            // The red half over the green background.
            Rgb inside = onWindow.at(static_cast<int>((240.3f - c.w / 4) * scale), static_cast<int>(160.6f * scale));
            EXPECT_NEAR(inside.r, std::lround(255 * c.alpha * c.tint.r / 255), 3);
            EXPECT_NEAR(inside.g, std::lround(200 * (1 - c.alpha)), 3);
        }
        img->removeSelf();
        back->removeSelf();
    });
}

// A screen's pictures are decoded when it is built, before any frame shows them; once nothing on the stage names
// them they are freed, but for a cache of a bounded size.
TEST_F(Drawing, PicturesAreDecodedWhenMadeAndFreedWhenNothingShowsThem) {
    const int n = 24;  // 1 MiB each at scale 2: more than the cache holds
    for (int i = 0; i < n; ++i) picture("Graficos/p" + std::to_string(i) + ".png", 256, 256);
    Target t(false, 960, 640);
    ASSERT_NE(t.renderer, nullptr);
    draw(t, 2);  // the renderer exists from now on
    std::size_t before = pictureBytes();
    auto group = std::make_shared<Group>();
    stage().insert(group);
    for (int i = 0; i < n; ++i) game().image(*group, "Graficos/p" + std::to_string(i) + ".png", 64, 64, 100, 100);
    EXPECT_GE(pictureBytes() - before, std::size_t{n} << 20);  // before any frame
    EXPECT_GE(peakPictureBytes(), pictureBytes());
    auto kept = game().image("Graficos/p0.png", 64, 64, 300, 100);
    group->removeSelf();
    for (int i = 0; i < 3; ++i) draw(t, 2);
    EXPECT_LE(pictureBytes(), before + (std::size_t{16} << 20) + (std::size_t{1} << 20));
    EXPECT_GE(pictureBytes(), before + (std::size_t{1} << 20));  // the one still shown stays
    (void)kept;
    release();
}

// Texts are pictures for memory: each counted as it is made, freed once nothing on the stage shows it (but for the
// same bounded cache), and drawn again, the same, when it comes back.
TEST_F(Drawing, TextsAreCountedAndFreedAsPicturesAndDrawnTheSameWhenTheyComeBack) {
    // A page of some forty lines: at scale 2 about 7 MiB, so that four pass the cache.
    auto page = [](int i) {
        std::string words;
        for (int k = 0; k < 80; ++k) words += "page" + std::to_string(i) + " word" + std::to_string(k) + " ";
        return TextOptions{.text = words, .font = "DejaVu Sans", .size = 22, .width = 460};
    };
    auto pixelsOf = [](const Target& t) {
        const SDL_Surface* s = t.pixels();
        const auto* p = static_cast<const Uint8*>(s->pixels);
        return std::vector<Uint8>(p, p + static_cast<std::ptrdiff_t>(s->pitch) * s->h);
    };
    Target t(false, 960, 640);
    ASSERT_NE(t.renderer, nullptr);
    draw(t, 2);  // the renderer exists from now on
    const std::size_t before = pictureBytes();
    auto shown = game().text(page(0), 10, 10);
    const std::size_t one = pictureBytes() - before;  // before any frame
    EXPECT_GE(one, std::size_t{920} * 1500 * 4);
    draw(t, 2);
    const std::vector<Uint8> first = pixelsOf(t);
    shown->removeSelf();
    for (int i = 0; i < 3; ++i) draw(t, 2);
    auto group = std::make_shared<Group>();
    stage().insert(group);
    for (int i = 1; i <= 4; ++i) {
        std::size_t b = pictureBytes();
        game().text(*group, page(i), 10, 10);
        EXPECT_GE(pictureBytes() - b, one * 9 / 10) << "page " << i;
    }
    EXPECT_GE(peakPictureBytes(), before + 5 * one * 9 / 10);
    group->removeSelf();
    for (int i = 0; i < 3; ++i) draw(t, 2);
    EXPECT_LE(pictureBytes(), before + (std::size_t{16} << 20));
    // The first page, least recently drawn, went first: shown again, it is made again and looks as it did.
    const std::size_t trimmed = pictureBytes();
    stage().insert(shown);
    EXPECT_EQ(pictureBytes() - trimmed, 0u);  // not made until it is drawn or remade
    draw(t, 2);
    EXPECT_EQ(pictureBytes() - trimmed, one);
    EXPECT_TRUE(pixelsOf(t) == first);
    shown->removeSelf();
    release();
}

// A picture is converted into its texture a band of rows at a time, whatever its pixels: every row of a tall picture
// lands in its place with its own colour, on a surface and on a window, from pixels with alpha, without (a
// photograph) or through a palette with a transparent colour.
TEST_F(Drawing, EveryRowOfAPictureLandsInItsPlaceWhateverItsPixels) {
    enum class Kind { alpha, photograph, palette };
    struct Case {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {{"with alpha", Kind::alpha}, {"a photograph", Kind::photograph}, {"paletted", Kind::palette}};
    // Each row its own colour (255 of them, then again); the palette's first colour, in its first columns, is
    // transparent.
    auto colourOf = [](int i) { return Rgb{i * 7 % 256, i * 13 % 256, 255 - i % 256}; };
    const int w = 400, h = 300, clear = 16;
    auto write = [&](const Case& c) {
        std::string file = std::string("Graficos/rows") + std::to_string(static_cast<int>(c.kind)) + ".png";
        std::filesystem::create_directories(dataDir + "/Graficos");
        for (int k : {1, 2}) {
            SDL_Surface* s =
                c.kind == Kind::palette ? SDL_CreateRGBSurfaceWithFormat(0, w * k, h * k, 8, SDL_PIXELFORMAT_INDEX8)
                : c.kind == Kind::alpha ? SDL_CreateRGBSurfaceWithFormat(0, w * k, h * k, 32, SDL_PIXELFORMAT_RGBA32)
                                        : SDL_CreateRGBSurfaceWithFormat(0, w * k, h * k, 24, SDL_PIXELFORMAT_RGB24);
            if (c.kind == Kind::palette) {
                SDL_Color colours[256];
                for (int i = 0; i < 256; ++i) {
                    Rgb v = colourOf(i);
                    colours[i] = {static_cast<Uint8>(v.r), static_cast<Uint8>(v.g), static_cast<Uint8>(v.b),
                                  static_cast<Uint8>(i == 0 ? 0 : 255)};
                }
                SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
            }
            for (int y = 0; y < h * k; ++y) {
                Rgb v = colourOf(1 + y % 255);
                SDL_Rect row{0, y, w * k, 1};
                SDL_FillRect(s, &row,
                             c.kind == Kind::palette
                                 ? static_cast<Uint32>(1 + y % 255)
                                 : SDL_MapRGBA(s->format, static_cast<Uint8>(v.r), static_cast<Uint8>(v.g),
                                               static_cast<Uint8>(v.b), 255));
                SDL_Rect key{0, y, clear * k, 1};
                if (c.kind == Kind::palette) SDL_FillRect(s, &key, 0);
            }
            std::string name = dataDir + "/" + (k == 1 ? file : file.substr(0, file.size() - 4) + "@2.png");
            IMG_SavePNG(s, name.c_str());
            SDL_FreeSurface(s);
            if (c.kind == Kind::palette) {
                // The case is only worth its name if the decoder hands over a palette and a transparent colour.
                SDL_Surface* back = IMG_Load(name.c_str());
                EXPECT_TRUE(back && SDL_ISPIXELFORMAT_INDEXED(back->format->format) && SDL_HasColorKey(back));
                if (back) SDL_FreeSurface(back);
            }
        }
        return file;
    };
    onBothAtEachScale(cases, [&](const Case& c, float scale, SurfaceAndWindow& both) {
        auto img = game().image(write(c), w, h, 240, 160);
        const int k = static_cast<int>(scale), x0 = (240 - w / 2) * k, y0 = (160 - h / 2) * k;
        for (const Target* t : {&both.onSurface, &both.onWindow}) {
            draw(const_cast<Target&>(*t), scale);
            int wrong = 0;
            for (int y = 0; y < h * k; ++y)
                for (int x : {0, clear * k - 1, clear * k, w * k / 2, w * k - 1}) {
                    Rgb want = c.kind == Kind::palette && x < clear * k ? Rgb{0, 0, 0} : colourOf(1 + y % 255);
                    Rgb got = t->at(x0 + x, y0 + y);
                    wrong += got.r != want.r || got.g != want.g || got.b != want.b;
                }
            EXPECT_EQ(wrong, 0) << (t == &both.onWindow ? "on the window" : "on the surface");
        }
        img->removeSelf();
    });
}

// A masked picture is drawn from its pixels and its mask's: both are decoded when the mask is set, not in the first
// frame, and the first frame draws the picture through the mask.
// A screen's pictures, decoded together as it is built (a pop-up's too): all of them before its first frame, each
// whole and in its place, the same picture once however often the screen shows it, and a missing one named once.
// Every other one is a photograph, whose pixels are converted into its texture by the thread that decoded it.
TEST_F(Drawing, AScreensPicturesAreDecodedTogetherAsItIsBuilt) {
    const int n = 12;
    for (int i = 0; i < n; ++i) picture("Graficos/b" + std::to_string(i) + ".png", 64 + 8 * i, 32, i % 2 == 1);
    stage().insert(scenes().view());
    registerScreen("BATCH", [](Screen& s) {
        for (int i = 0; i < n; ++i)
            s.image("Graficos/b" + std::to_string(i) + ".png", 32, 16, 20.f + 36 * (i % 6), 40.f + 40 * (i / 6));
        s.image("Graficos/b0.png", 32, 16, 240, 200);
        s.image("Graficos/nowhere.png", 32, 16, 300, 200);
    });
    registerScreen("BATCHPOP", [](Screen& s) { s.image("Graficos/b11.png", 32, 16, 400, 280); });
    Target t(false, 960, 640);
    ASSERT_NE(t.renderer, nullptr);
    draw(t, 2);  // the renderer exists from now on
    eng::takeConsoleLines();
    std::size_t before = pictureBytes();
    scenes().gotoScene("BATCH", "crossfade");
    scenes().endEvent();
    std::size_t want = 0;
    for (int i = 0; i < n; ++i) want += static_cast<std::size_t>((64 + 8 * i) * 2) * 64 * 4;  // the "@2" forms
    EXPECT_EQ(pictureBytes() - before, want);
    EXPECT_TRUE(consoleHas("Missing picture: Graficos/nowhere.png"));
    scenes().showPopup("BATCHPOP");
    EXPECT_EQ(pictureBytes() - before, want);  // already there
    go("BATCH");
    draw(t, 2);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        float x = 20.f + 36 * (i % 6), y = 40.f + 40 * (i / 6);
        Rgb left = t.at(static_cast<int>((x - 8) * 2), static_cast<int>(y * 2)),
            right = t.at(static_cast<int>((x + 8) * 2), static_cast<int>(y * 2));
        EXPECT_EQ(left.r, 255);
        EXPECT_EQ(right.b, 255);
    }
    EXPECT_FALSE(consoleHas("Missing picture"));
    scenes().hidePopup();
    release();
}

TEST_F(Drawing, AMaskedPictureAndItsMaskAreDecodedWhenTheMaskIsSet) {
    picture("Graficos/masked.png", 128, 64);
    picture("Graficos/mask.png", 64, 64);  // red and blue halves: each lets a third of the picture through
    Target t(false, 960, 640);
    ASSERT_NE(t.renderer, nullptr);
    draw(t, 2);  // the renderer exists from now on
    auto img = game().image("Graficos/masked.png", 128, 64, 240, 160);
    std::size_t before = pictureBytes();
    img->setMask("Graficos/mask.png", 64, 64);
    // The picture's pixels (256 x 128 at scale 2) and the mask's (128 x 128), four bytes each, before any frame.
    EXPECT_GE(pictureBytes() - before, std::size_t{(256 * 128 + 128 * 128) * 4});
    draw(t, 2);
    EXPECT_GT(t.at(240 * 2 - 40, 160 * 2).r, 0);   // under the mask's left half
    EXPECT_EQ(t.at(240 * 2 - 100, 160 * 2).r, 0);  // outside the mask
    EXPECT_EQ(t.at(240 * 2 + 100, 160 * 2).b, 0);
    img->removeSelf();
    release();
}

// A masked picture (the telescope's lens) looks the same on a window as on a surface wherever the mask stands, turned
// or scaled, partly off the picture, faded or not: only what lies under the mask shows, as much as the mask lets
// through.
TEST_F(Drawing, AMaskedPictureLooksTheSameOnAWindowAsOnASurface) {
    struct Case {
        const char* name;
        float maskX, maskY, rotation, xScale, alpha;
    };
    const Case cases[] = {
        {"centred", 0, 0, 0, 1, 1},
        {"moved", 37.5f, -12.25f, 0, 1, 1},
        {"partly off the picture", 90, 40, 0, 1, 1},
        {"turned and stretched", -20, 10, 30, 1.6f, 1},
        {"faded", 10, 5, 0, 1, 0.5f},
    };
    picture("Graficos/masked.png", 200, 120);
    // A soft square lens: white in the middle, grey at its edges (so that the edge pixels show), black in its
    // corners.
    std::filesystem::create_directories(dataDir + "/Graficos");
    for (int k : {1, 2}) {
        int n = 64 * k;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float d = std::hypot(x + 0.5f - n / 2.f, y + 0.5f - n / 2.f) / (n / 2.f);
                auto g = static_cast<Uint8>(std::clamp(1.2f - 0.6f * d, 0.f, 1.f) * 255);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, g, g, g, 255);
            }
        IMG_SavePNG(s, (dataDir + (k == 1 ? "/Graficos/lens.png" : "/Graficos/lens@2.png")).c_str());
        SDL_FreeSurface(s);
    }
    onBothAtEachScale(cases, [&](const Case& c, float scale, SurfaceAndWindow& both) {
        const Target& onWindow = both.onWindow;
        auto img = game().image("Graficos/masked.png", 200, 120, 240, 160);
        img->setMask("Graficos/lens.png", 64, 64);
        img->maskX = c.maskX;
        img->maskY = c.maskY;
        img->maskRotation = c.rotation;
        img->maskXScale = c.xScale;
        img->alpha = c.alpha;
        int worst = 0;
        EXPECT_EQ(drawOnBoth(both, scale, worst), 0) << "worst " << worst;
        // Along the lens's own axis, the picture shows as much as the lens lets through there.
        const float turn = c.rotation * static_cast<float>(M_PI) / 180;
        for (float u : {-31.5f, -26.f, -14.f, -4.f, 9.f, 20.f, 31.f, 33.f}) {
            float x = 240 + c.maskX + u * c.xScale * std::cos(turn), y = 160 + c.maskY + u * c.xScale * std::sin(turn);
            bool onPicture = x >= 140 && x < 340 && y >= 100 && y < 220;
            float lets = onPicture && std::fabs(u) < 32 ? std::clamp(1.2f - 0.6f * std::fabs(u) / 32, 0.f, 1.f) : 0;
            Rgb p = onWindow.at(static_cast<int>(x * scale), static_cast<int>(y * scale));
            EXPECT_NEAR(p.r + p.b, 255 * lets * c.alpha, 14) << "at " << u << " along the lens";
        }
        // Nothing far from the lens.
        auto far = [&](float x, float y) {
            Rgb p = onWindow.at(static_cast<int>(x * scale), static_cast<int>(y * scale));
            return p.r + p.g + p.b;
        };
        EXPECT_EQ(far(240 + c.maskX - 60, 160 + c.maskY), 0);
        EXPECT_EQ(far(240 + c.maskX, 160 + c.maskY + 60), 0);
        img->removeSelf();
    });
}

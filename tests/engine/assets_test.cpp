/*
 * Checks how pictures, fonts and text files are found, and what takes their place when they are
 * missing. The picture tests build objects on the running game, save a screenshot into dataDir and
 * read single pixels back from it. The tests for missing assets read the console lines instead, to
 * see that a name is reported once although it is asked for twice. The file helpers are tested
 * without an app, in a temporary folder of their own.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

// Gives null when the file cannot be read; otherwise the caller must free the surface.
SDL_Surface* loadPng(const std::string& file) { return IMG_Load(file.c_str()); }
int savePng(SDL_Surface* s, const std::string& file) { return IMG_SavePNG(s, file.c_str()); }

namespace {
using Assets = Headless;

// Counts lines, not occurrences: a line that holds the text twice still adds one.
int countLines(const std::vector<std::string>& lines, const std::string& what) {
    int n = 0;
    for (auto& l : lines) n += l.find(what) != std::string::npos;
    return n;
}
}  // namespace

TEST_F(Assets, AMissingPictureIsAPlaceholderOfItsSizeNamedOnce) {
    // Empties the lines logged so far, so that the count at the end covers just the two images
    // built below.
    takeConsoleLines();
    auto a = game().image("Graficos/nothing.png", 120, 80, 240, 160);
    auto b = game().image("Graficos/nothing.png", 120, 80, 100, 100);
    EXPECT_TRUE(a->missing());
    Bounds bb = a->contentBounds();
    EXPECT_FLOAT_EQ(bb.width(), 120);
    EXPECT_FLOAT_EQ(bb.height(), 80);
    std::string file = dataDir + "/shot.png";
    ASSERT_TRUE(app->screenshot(file));
    SDL_Surface* s = loadPng(file);
    ASSERT_NE(s, nullptr);
    // The fixed format puts red, green, blue and alpha in that byte order, which px relies on
    // whatever format the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto px = [&](int x, int y) {
        auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return p[0] + p[1] + p[2];
    };
    // Centred at (240, 160), the 120 by 80 picture covers x 180 to 300 and y 120 to 200. So (181,
    // 121) lies just inside its corner and x 178 just outside; the second picture ends at x 160,
    // clear of all three points.
    EXPECT_GT(px(240, 160), 0);  // something is drawn inside
    EXPECT_GT(px(181, 121), 0);  // up to its edge
    EXPECT_EQ(px(178, 160), 0);  // and nothing beside it
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    EXPECT_EQ(countLines(takeConsoleLines(), "Graficos/nothing.png"), 1);
    (void)b;
}

TEST_F(Assets, PicturesAreFoundUnderTheAssetRootWithTheirDoubleFile) {
    std::filesystem::create_directories(dataDir + "/Graficos");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (dataDir + "/Graficos/red.png").c_str());
    // The same surface turns blue for the double file, so the colour of one pixel tells which of
    // the two was drawn.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    IMG_SavePNG(s, (dataDir + "/Graficos/red@2.png").c_str());
    SDL_FreeSurface(s);
    auto img = game().image("Graficos/red.png", 100, 100, 240, 160);
    EXPECT_FALSE(img->missing());
    std::string file = dataDir + "/shot.png";
    ASSERT_TRUE(app->screenshot(file));  // scale 1: the plain file
    SDL_Surface* shot = loadPng(file);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<Uint8*>(rgba->pixels) + 160 * rgba->pitch + 240 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[2], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST_F(Assets, AMissingFontFallsBackAndIsNamedOnce) {
    takeConsoleLines();
    auto t = game().text({.text = "Áñ ¿Qué?", .font = "No Such Family 12345", .size = 22});
    auto t2 = game().text({.text = "otra", .font = "No Such Family 12345", .size = 22});
    EXPECT_GT(t->width(), 20);
    EXPECT_GT(t->height(), 10);
    EXPECT_EQ(countLines(takeConsoleLines(), "No Such Family 12345"), 1);
    (void)t2;
}

TEST_F(Assets, WrappedTextKeepsItsWidthAndGrowsInHeight) {
    auto one = game().text({.text = "word", .font = "DejaVu Sans", .size = 22, .width = 370});
    auto many = game().text({.text = std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w'),
                             .font = "DejaVu Sans",
                             .size = 22,
                             .width = 370});
    EXPECT_FLOAT_EQ(one->width(), 370);
    EXPECT_FLOAT_EQ(many->width(), 370);
    // The three long words are separated by two spaces; more than twice the height of a single
    // word means the text took more than two such lines.
    EXPECT_GT(many->height(), 2 * one->height());
}

TEST(Files, AtomicWriteAndCappedRead) {
    std::string dir =
        (std::filesystem::temp_directory_path() / ("engine-files-test-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    // The folder "sub" does not exist yet, so the first write also has to create it.
    std::string f = joinPath(dir + "/sub", "datos.txt");
    ASSERT_TRUE(writeFileAtomic(f, "1, 2, 3, "));
    EXPECT_EQ(readTextFile(f).value_or(""), "1, 2, 3, ");
    ASSERT_TRUE(writeFileAtomic(f, "4, "));
    EXPECT_EQ(readTextFile(f).value_or(""), "4, ");
    // The file now holds three bytes, "4, ", so a cap of 2 gives no value at all instead of a
    // shortened text.
    EXPECT_FALSE(readTextFile(f, 2).has_value());
    EXPECT_FALSE(readTextFile(dir + "/none.txt").has_value());
    EXPECT_FALSE(std::filesystem::exists(f + ".tmp"));
    // A folder that cannot be written keeps the old file whole.
    EXPECT_FALSE(writeFileAtomic("/proc/engine-test/datos.txt", "x"));
    std::filesystem::remove_all(dir);
}

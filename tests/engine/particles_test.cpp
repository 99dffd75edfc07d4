/*
 * Checks particles by what can be seen from outside: the number alive after a stretch of time,
 * pixels of a screenshot and lines on the console. The usual path is to create an emitter on a
 * group, define a type, attach the type to the emitter by name with a rate per second and a
 * duration in milliseconds, then start it and advance the clock. Emitters and types are found by
 * name in one shared package, so code that builds the same names repeatedly within a test cleans
 * up in between.
 */
#include <SDL.h>

#include <cmath>

#include "fixture.h"

using namespace eng;
using enginetest::Headless;

namespace {

struct Effects : Headless {
    // Lives 15 s and begins to fade out only after 9 s, so in the rate test, which lasts 13.4 s,
    // no particle has ended yet and the live count equals the number given off.
    ParticleType leaf() {
        ParticleType t;
        t.pictures = {"Graficos/leaf.png"};
        t.width = t.height = 50;
        t.speed = 5;
        t.speedVariation = 10;
        t.weight = 0.04f;
        t.spread = 15;
        t.alpha = 0.5f;
        t.fadeInSpeed = 0.2f;
        t.fadeOutSpeed = 0.2f;
        t.fadeOutDelay = 9000;
        t.scale = 0.3f;
        t.scaleVariation = 0.1f;
        t.lifetime = 15000;
        return t;
    }
};

}  // namespace

TEST_F(Effects, RateCarriesFractionsAndTheEmitterLoops) {
    auto g = game().group();
    particles().createEmitter(
        "E", *g, {.x = 240, .y = 20, .heading = 180, .loop = true, .shape = EmissionShape::line, .radius = 480});
    particles().defineType("leaf", leaf());
    particles().attach("E", "leaf", 0.3f, 99999, 0);
    particles().start("E");
    waitMs(3200);
    // 0.3 × 3.2 s is 0.96, not yet a whole particle.
    EXPECT_EQ(particles().liveParticles(), 0u);  // 0.3 a second: the first after about 3.3 s
    waitMs(200);
    // 0.3 × 3.4 s is 1.02: the fraction carried over has made the first one.
    EXPECT_EQ(particles().liveParticles(), 1u);
    waitMs(10000);
    // 0.3 × 13.4 s is 4.02. Dropping the fraction at each frame would have given none at all.
    EXPECT_EQ(particles().liveParticles(), 4u);
}

TEST_F(Effects, ParticlesEndByLifetimeFadeOrScale) {
    struct Case {
        const char* what;
        ParticleType t;
        double endsBy;
    };
    ParticleType life;
    life.lifetime = 500;
    ParticleType fade;
    // Far longer than the test, here and in the scale case, so that lifetime cannot be what ends
    // the particle.
    fade.lifetime = 100000;
    fade.fadeOutSpeed = 2;  // from 1 to 0 in 500 ms
    ParticleType shrink;
    shrink.lifetime = 100000;
    // Loses 2 a second, so a scale of 1 is used up in 500 ms.
    shrink.scaleSpeed = -2;
    for (auto& c : {Case{"lifetime", life, 500}, Case{"fade", fade, 500}, Case{"scale", shrink, 500}}) {
        // Each case uses the names "E" and "p" again and must not count particles of the one
        // before.
        particles().cleanUp();
        auto g = game().group();
        particles().createEmitter("E", *g, {.x = 100, .y = 100});
        particles().defineType("p", c.t);
        particles().attach("E", "p", 30, 100, 0);  // about three
        particles().start("E");
        // Past the 100 ms of emission but well short of 500 ms, so nothing should have ended yet.
        waitMs(150);
        EXPECT_GT(particles().liveParticles(), 0u) << c.what;
        // Now 750 ms after the start; a particle born as late as 100 ms was due to end at 600 ms.
        waitMs(c.endsBy + 100);
        EXPECT_EQ(particles().liveParticles(), 0u) << c.what;
    }
}

TEST_F(Effects, OffScreenKillIsASetting) {
    auto g = game().group();
    ParticleType t;
    t.lifetime = 5000;
    t.speed = 1000;
    particles().createEmitter("E", *g, {.x = 240, .y = 160, .heading = 90});
    // The two types differ only in this flag, so a difference in what survives comes from it.
    t.killOutsideScreen = true;
    particles().defineType("dies", t);
    t.killOutsideScreen = false;
    particles().defineType("lives", t);
    particles().attach("E", "dies", 10, 300, 0);
    particles().attach("E", "lives", 10, 300, 0);
    particles().start("E");
    waitMs(400);
    // Emission stopped at 300 ms, so the count can only fall from here. A particle born at 200 ms
    // has gone 200 of the 240 units to the right edge, so some that will be killed are still
    // counted.
    std::size_t n = particles().liveParticles();
    waitMs(600);  // all are past the right edge now
    // The 5 s lifetime is far from over, so a lower count means the edge ended them; the check
    // after it shows that the other type flew on.
    EXPECT_LT(particles().liveParticles(), n);
    EXPECT_GT(particles().liveParticles(), 0u);
}

TEST_F(Effects, CleanUpIsFullAndHarmlessWhenEmpty) {
    particles().cleanUp();
    particles().cleanUp();
    auto g = game().group();
    particles().createEmitter("E", *g, {.x = 240, .y = 160, .loop = true});
    particles().defineType("p", ParticleType{});
    particles().attach("E", "p", 20, 99999, 0);
    particles().start("E");
    waitMs(500);
    EXPECT_GT(particles().liveParticles(), 0u);
    particles().cleanUp();
    EXPECT_EQ(particles().liveParticles(), 0u);
    EXPECT_FALSE(particles().updating());
    EXPECT_EQ(particles().emitter("E"), nullptr);
    // The group is still held by g, so this shows that the particles were taken out of it and not
    // merely forgotten by the package.
    EXPECT_EQ(g->numChildren(), 0u);
    waitMs(500);
    particles().start("E");  // a name that is gone: nothing happens
    particles().attach("E", "p", 1, 1, 0);
}

TEST_F(Effects, EmittersOfAScreenEndWithIt) {
    stage().insert(scenes().view());
    registerScreen("SMOKE", [](Screen& s) {
        s.emitter("smoke", s.group(), {.x = 10, .y = 10, .loop = true});
        particles().defineType("p", ParticleType{});
        // Looping and with a long duration, so the emitter would still be at work when the screen
        // changes; only the end of its screen accounts for its going.
        particles().attach("smoke", "p", 20, 99999, 0);
        particles().start("smoke");
    });
    registerScreen("CLEAR", [](Screen&) {});
    go("SMOKE");
    waitMs(300);
    EXPECT_GT(particles().liveParticles(), 0u);
    go("CLEAR");
    EXPECT_EQ(particles().emitter("smoke"), nullptr);
}

// Draws one 100x100 white particle over a mid-grey background and reads the centre pixel.
static SDL_Color blendOver(App& app, Blend b) {
    // The function runs four times in one app, so what the previous mode drew has to go first.
    stage().clear();
    particles().cleanUp();
    auto bg = game().rect(480, 320, 240, 160);
    bg->fill = {100, 100, 100, 255};
    ParticleType t;
    t.width = t.height = 100;
    t.blend = b;
    t.alpha = 1;
    t.lifetime = 100000;
    t.color = {200, 200, 200, 255};
    auto g = game().group();
    particles().createEmitter("E", *g, {.x = 240, .y = 160});
    particles().defineType("p", t);
    // 100 a second for 20 ms makes two.
    particles().attach("E", "p", 100, 20, 0);  // two, in the first frame
    particles().start("E");
    app.stepFrame();
    std::string file =
        (std::filesystem::temp_directory_path() / ("engine-blend-" + std::to_string(::getpid()) + ".png")).string();
    EXPECT_TRUE(app.screenshot(file));
    extern SDL_Surface* loadPng(const std::string&);
    SDL_Surface* img = loadPng(file);
    SDL_Color c{0, 0, 0, 0};
    if (img) {
        // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, which the reads by
        // index below rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        // pitch is the length of a row in bytes and may include padding, so rows are stepped by it
        // and not by width × 4.
        auto* px = static_cast<Uint8*>(rgba->pixels) + 160 * rgba->pitch + 240 * 4;
        c = {px[0], px[1], px[2], px[3]};
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(img);
    }
    std::filesystem::remove(file);
    return c;
}

TEST_F(Effects, BlendModesOrTheirClosestStandIn) {
    // A missing particle picture is a placeholder: a translucent tinted frame; what matters is how it meets the
    // background under each mode.
    SDL_Color normal = blendOver(*app, Blend::normal);
    SDL_Color add = blendOver(*app, Blend::additive);
    SDL_Color screen = blendOver(*app, Blend::screen);
    SDL_Color mul = blendOver(*app, Blend::multiply);
    // 300 is the bare background, 3 × 100. Sums of the channels compare brightness whatever the
    // tint of the placeholder.
    EXPECT_NE(normal.r + normal.g + normal.b, 300);  // the particle is drawn
    EXPECT_GT(add.r + add.g + add.b, normal.r + normal.g + normal.b);
    EXPECT_GT(screen.r + screen.g + screen.b, 300);  // brighter than the background, like additive
    EXPECT_LT(mul.r + mul.g + mul.b, 300);           // darker than the background
}

TEST_F(Effects, ScaleGrowsNoFurtherThanItsCap) {
    auto g = game().group();
    ParticleType t;
    t.width = t.height = 10;
    t.scale = 1;
    t.scaleSpeed = 10;
    // From 1 at 10 a second the cap is reached after 0.1 s; without it the scale would be 11 after
    // the full second.
    t.maxScale = 2;
    t.lifetime = 100000;
    particles().createEmitter("E", *g, {.x = 240, .y = 160});
    particles().defineType("p", t);
    // 30 a second for 40 ms is 1.2, so exactly one particle is born and its edges can be measured.
    particles().attach("E", "p", 30, 40, 0);
    particles().start("E");
    waitMs(1000);
    ASSERT_EQ(particles().liveParticles(), 1u);
    ASSERT_TRUE(app->screenshot(dataDir + "/cap.png"));
    extern SDL_Surface* loadPng(const std::string&);
    SDL_Surface* s = loadPng(dataDir + "/cap.png");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto lit = [&](int x) { return static_cast<Uint8*>(rgba->pixels)[160 * rgba->pitch + x * 4] > 0; };
    // Not grown, it would cover only 235 to 245 and leave 231 dark; with no cap it would be 110
    // wide and light 227 too.
    EXPECT_TRUE(lit(231));  // 20 units wide: x 230 to 250
    EXPECT_FALSE(lit(227));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST_F(Effects, ANameThatNoEmitterOrTypeHasPrintsALine) {
    auto g = game().group();
    particles().createEmitter("E", *g, {.x = 240, .y = 160, .loop = true});
    particles().defineType("p", ParticleType{});
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and reach the
        // package through particles().
        void (*call)();
        const char* line;
    };
    const Case cases[] = {
        {"attach to a missing emitter", [] { particles().attach("EMISSING", "p", 20, 99999, 0); },
         "No particle emitter named EMISSING"},
        {"attach a missing type", [] { particles().attach("E", "pmissing", 20, 99999, 0); },
         "No particle type named pmissing"},
        {"start a missing emitter", [] { particles().start("EMISSING"); }, "No particle emitter named EMISSING"},
        {"stop a missing emitter", [] { particles().stop("EMISSING"); }, "No particle emitter named EMISSING"},
    };
    for (const Case& c : cases) {
        // Three cases expect the same line, so earlier output is taken out first and cannot
        // satisfy the next case.
        takeConsoleLines();
        c.call();
        EXPECT_TRUE(consoleHas(c.line)) << c.what;
    }
    // Nothing was attached: started, the emitter gives off nothing.
    particles().start("E");
    waitMs(500);
    // At 20 a second, an attachment that had worked would have given about ten by now.
    EXPECT_EQ(particles().liveParticles(), 0u);
}

TEST_F(Effects, AProcessEndingThroughExitWithAScreenAliveUsesNothingAlreadyGone) {
    // The screens end last, when the scene manager goes with the other statics; the particle package must still
    // be there when they remove their emitters. (The sanitizers tell a use after free from a clean end.)
    registerScreen("SPARKS", [this](Screen& s) {
        s.emitter("sparks", s.group(), {.x = 240, .y = 160});
        particles().defineType("spark", leaf());
        particles().attach("sparks", "spark", 10, 99999, 0);
        particles().start("sparks");
    });
    go("SPARKS");
    waitMs(500);
    // Without live particles the exit below would prove nothing.
    ASSERT_GT(particles().liveParticles(), 0u);
    // A forked child would inherit the audio device's thread half-alive; a child started afresh has its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from its beginning up to here. std::exit destroys the statics
    // but does not unwind the stack, so TearDown does not run and the screen is still alive when
    // the statics go.
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

/*
 * Plays sounds through a headless app and reads the outcome back from the channel table, the play
 * log and the console lines. Tests move time on with waitMs and change screens with go, so
 * expectations about fades, limits and clean-ups depend on how much engine time those calls use.
 * Sounds played through audio() belong to the game, while those played through a Screen are tied
 * to that screen's life.
 */
#include "fixture.h"

using namespace eng;
using enginetest::Headless;

namespace {

struct Sounds : Headless {
    void SetUp() override {
        Headless::SetUp();
        stage().insert(scenes().view());
    }
    SoundPtr sound(const char* f) { return audio().load(f); }
};

}  // namespace

TEST_F(Sounds, SoundsWithoutAChannelNeverTakeReservedOnes) {
    auto s = sound("Audio/click.wav");
    std::vector<int> used;
    // The loops are endless so that no channel frees itself during the test. The first 24 plays
    // succeed, the 25th returns 0 and ends the loop.
    for (int i = 0; i < 40; ++i) {
        int id = audio().play(s, {.loops = -1});
        if (!id) break;
        // play() returns a playback id, not a channel number, so the channel is found by searching
        // the table for that id.
        for (int c = 1; c <= Audio::kChannels; ++c)
            if (audio().channel(c).playbackId == id) used.push_back(c);
    }
    EXPECT_EQ(used.size(), 32u - 8u);  // every free channel, then none
    for (int c : used) {
        // Channels 15 to 18 and 20 to 23 are the eight taken off above; 19, between them, is an
        // ordinary one.
        EXPECT_FALSE(c >= 15 && c <= 18) << c;
        EXPECT_FALSE(c >= 20 && c <= 23) << c;
    }
    // A reserved channel named outright is still played on.
    EXPECT_NE(audio().play(s, {.channel = 20, .loops = -1}), 0);
    EXPECT_EQ(audio().channel(20).file, "Audio/click.wav");
}

TEST_F(Sounds, OneSoundPlaysSeveralTimesAtOnceAndMayBeLimited) {
    auto s = sound("Audio/drip.wav");
    int a = audio().play(s, {.loops = -1});
    // maxMs cuts even an endless loop: both play at 400 ms, but at 600 ms only the first is left.
    int b = audio().play(s, {.loops = -1, .maxMs = 500});
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    waitMs(400);
    int playing = 0;
    for (int c = 1; c <= Audio::kChannels; ++c) playing += audio().channel(c).playing;
    EXPECT_EQ(playing, 2);
    waitMs(200);
    playing = 0;
    for (int c = 1; c <= Audio::kChannels; ++c) playing += audio().channel(c).playing;
    EXPECT_EQ(playing, 1);
}

TEST_F(Sounds, AFadeOutRunsToItsEndAcrossAChangeOfScreenThenGivesTheVolumeBack) {
    registerScreen("FADEA", [](Screen& s) { s.play(s.loadSound("Audio/water.wav"), {.channel = 15, .loops = -1}); });
    registerScreen("FADEB", [](Screen&) {});
    go("FADEA");
    audio().setVolume(15, 0.8);
    audio().fadeOut(15, 1000);  // the screen's exit fades its own loop out ...
    go("FADEB");                // ... and the fade goes on through the change
    EXPECT_TRUE(audio().isPlaying(15));
    // The wait is shorter than the 1000 ms fade, so go() itself must have used at least 300 ms of
    // it. A shorter screen change in the fixture would break this check.
    waitMs(700);
    EXPECT_FALSE(audio().isPlaying(15));
    EXPECT_DOUBLE_EQ(audio().volume(15), 0.8);
    // A game-owned loop fades across two changes to its end.
    audio().setVolume(20, 0.5);
    audio().play(sound("Audio/music.mp3"), {.channel = 20, .loops = -1});
    audio().fadeOut(20, 1000);
    go("FADEA");
    waitMs(300);
    // One go() and 300 ms must still be less than the fade, so a change has to take under 700 ms.
    EXPECT_TRUE(audio().isPlaying(20));
    go("FADEB");
    waitMs(600);
    EXPECT_FALSE(audio().isPlaying(20));
    EXPECT_DOUBLE_EQ(audio().volume(20), 0.5);
    // Not faded, a screen's loop stops when the screen is left.
    go("FADEA");
    go("FADEB");
    EXPECT_FALSE(audio().isPlaying(15));
}

TEST_F(Sounds, AScreenTakesOverALoopOfTheSameFileAndOldCleanUpsSpareIt) {
    // A waterfall heard on and on through its close-ups.
    registerScreen("FALLS", [](Screen& s) { s.play(s.loadSound("Audio/falls.wav"), {.channel = 18, .loops = -1}); });
    registerScreen("CLOSEUP", [](Screen& s) { s.play(s.loadSound("Audio/falls.wav"), {.channel = 18, .loops = -1}); });
    registerScreen("QUIET", [](Screen&) {});
    registerScreen("OTHERLOOP", [](Screen& s) { s.play(s.loadSound("Audio/fire.wav"), {.channel = 18, .loops = -1}); });
    go("FALLS");
    int id = audio().channel(18).playbackId;
    double started = audio().channel(18).startMs;
    go("CLOSEUP");
    // An equal id and start time show that the loop ran on, rather than being restarted with the
    // same file.
    EXPECT_EQ(audio().channel(18).playbackId, id);
    EXPECT_EQ(audio().channel(18).startMs, started);
    go("FALLS");
    EXPECT_EQ(audio().channel(18).playbackId, id);
    // A new loop on the channel is the new screen's: the old one's clean-up leaves it alone.
    go("OTHERLOOP");
    EXPECT_EQ(audio().channel(18).file, "Audio/fire.wav");
    // Leaves time for a delayed clean-up of FALLS, which must not stop the loop now on its
    // channel.
    waitMs(1000);
    EXPECT_TRUE(audio().isPlaying(18));
    go("QUIET");
    EXPECT_FALSE(audio().isPlaying(18));
}

TEST_F(Sounds, MissingSoundIsSilentButRecordedAndNamedOnce) {
    takeConsoleLines();
    auto s = sound("Audio/none.wav");
    // Loaded twice on purpose: a warning for each load would make the count below 2.
    sound("Audio/none.wav");
    EXPECT_TRUE(s->missing());
    int id = audio().play(s, {.channel = 3});
    EXPECT_NE(id, 0);
    ASSERT_FALSE(audio().playLog().empty());
    EXPECT_EQ(audio().playLog().back().file, "Audio/none.wav");
    EXPECT_EQ(audio().playLog().back().channel, 3);
    auto lines = takeConsoleLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("Audio/none.wav") != std::string::npos; }),
              1);
}

TEST_F(Sounds, MasterAndChannelVolumes) {
    audio().setVolume(20, 0.6);
    audio().setMasterVolume(0.9);
    // The channel keeps its own 0.6; the master volume is not multiplied into it (0.54).
    EXPECT_DOUBLE_EQ(audio().volume(20), 0.6);
    EXPECT_DOUBLE_EQ(audio().masterVolume(), 0.9);
    audio().setVolume(20, 3);
    EXPECT_DOUBLE_EQ(audio().volume(20), 1);
}

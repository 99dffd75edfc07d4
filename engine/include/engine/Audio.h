#pragma once
// Audio on numbered channels 1..32. SDL_mixer is only the output: what plays where (file, loops, volume, start,
// playback id) is kept here on the virtual clock, so the headless run "plays" sounds just the same.
// A missing file is a silent sound (the console names it once); playing it is still recorded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Sound {
public:
    const std::string& file() const { return file_; }
    bool missing() const { return missing_; }
    // Length of one run in ms (0 when unknown: a missing file counts as 0 for one-shot plays).
    double lengthMs() const { return lengthMs_; }
    ~Sound();

private:
    friend class Audio;
    std::string file_;
    bool missing_ = true;
    double lengthMs_ = 0;
    void* chunk_ = nullptr;  // Mix_Chunk
};

using SoundPtr = std::shared_ptr<Sound>;

struct PlayOptions {
    int channel = 0;   // 0 = the lowest free channel that is not reserved
    int loops = 0;     // extra runs after the first; -1 = forever
    double maxMs = 0;  // stop after this long; 0 = no limit
};

// What the audio layer knows of one channel.
struct ChannelState {
    bool playing = false;
    std::string file{};
    int loops = 0;
    double volume = 1;  // the channel's own volume, before the master volume
    double startMs = 0;
    int playbackId = 0;  // 0 when nothing plays
    bool fading = false;
};

// A record of one start of a sound, for scripts (`expect-played`).
struct PlayRecord {
    std::string file{};
    int channel = 0;
    double timeMs = 0;
    long long seq = 0;  // increases with every start
};

class Audio {
public:
    static constexpr int kChannels = 32;

    // Loads a sound whole (cached by file name).
    SoundPtr load(const std::string& file);
    // Starts a sound; returns its playback id, or 0 when no channel is free.
    int play(const SoundPtr& s, PlayOptions o = {});
    // Stops a channel (0 = every channel).
    void stop(int channel);
    // Stops one playback if it still plays (a later playback on the same channel is left alone).
    void stopPlayback(int playbackId);
    // Fades a channel out over ms, then stops it and gives it back the volume it had; runs to its end whatever
    // screen is shown.
    void fadeOut(int channel, double ms);
    void setVolume(int channel, double v);  // 0..1
    double volume(int channel) const;
    void setMasterVolume(double v);
    double masterVolume() const { return master_; }
    const ChannelState& channel(int c) const;
    bool isPlaying(int channel) const { return channel >= 1 && channel <= kChannels && channel_[channel].playing; }
    // Channels that a sound played without a channel never takes (the game's numbers).
    void setReservedChannels(std::vector<int> channels);
    // The latest starts (the oldest are dropped once there are some thousands; `seq` counts them all).
    const std::vector<PlayRecord>& playLog() const { return log_; }

    // Engine side.
    void init(bool withDevice);
    void shutdown();
    void update(double nowMs);

private:
    double effective(int c) const;
    void applyVolume(int c);
    int freeChannel() const;
    ChannelState channel_[kChannels + 1];
    double fadeStart_[kChannels + 1] = {};
    double fadeLen_[kChannels + 1] = {};
    double end_[kChannels + 1] = {};  // clock time the playback ends, <0 = never
    bool reserved_[kChannels + 1] = {};
    double master_ = 1;
    int nextId_ = 1;
    long long seq_ = 0;
    bool device_ = false;
    bool opened_ = false;
    double now_ = 0;
    std::vector<PlayRecord> log_;
    std::vector<SoundPtr> cache_;
};

Audio& audio();

}  // namespace eng

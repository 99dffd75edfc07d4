#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "internal.h"

namespace eng {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

Sound::~Sound() {
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

void Audio::init(bool withDevice) {
    for (int c = 0; c <= kChannels; ++c) {
        channel_[c] = ChannelState{};
        end_[c] = 0;
        fadeLen_[c] = 0;
    }
    master_ = 1;
    log_.clear();
    // A start again (a restart) keeps the device open: opening and closing even the dummy driver costs tens of
    // milliseconds, which every script that restarts the game would pay.
    if (opened_) {
        Mix_HaltChannel(-1);
        cache_.clear();
        device_ = withDevice;
        return;
    }
    cache_.clear();
    device_ = false;
    // Headless runs open the dummy driver: sounds still decode, so their lengths are known. Nothing is played
    // there, so its buffer is small: closing the device waits for the buffer the driver is pretending to play.
    int samples = withDevice ? 1024 : 128;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, samples) == 0) {
        Mix_AllocateChannels(kChannels + 1);
        device_ = withDevice;
        opened_ = true;
    } else if (withDevice) {
        // Otherwise only the audio library's own lines would tell, if any; said once, not at every restart.
        logOnce(std::string("No sound: ") + SDL_GetError() + "; the game plays without sound");
    }
}

void Audio::shutdown() {
    if (opened_) Mix_HaltChannel(-1);
    cache_.clear();
    for (int c = 0; c <= kChannels; ++c) channel_[c] = ChannelState{};
    if (opened_) Mix_CloseAudio();
    opened_ = false;
    device_ = false;
}

SoundPtr Audio::load(const std::string& file) {
    for (auto& s : cache_)
        if (s->file_ == file) return s;
    auto s = std::make_shared<Sound>();
    s->file_ = file;
    std::string path = resolveAsset(file);
    if (opened_) {
        if (Mix_Chunk* c = Mix_LoadWAV(path.c_str())) {
            s->chunk_ = c;
            s->missing_ = false;
            int freq = 0, ch = 0;
            Uint16 fmt = 0;
            Mix_QuerySpec(&freq, &fmt, &ch);
            int bytes = SDL_AUDIO_BITSIZE(fmt) / 8;
            if (freq > 0 && ch > 0 && bytes > 0) s->lengthMs_ = 1000.0 * c->alen / (freq * ch * bytes);
        }
    }
    if (s->missing_) logMissingAsset("Missing sound: " + file);
    cache_.push_back(s);
    return s;
}

double Audio::effective(int c) const {
    double v = channel_[c].volume * master_;
    if (fadeLen_[c] > 0) v *= std::clamp(1 - (now_ - fadeStart_[c]) / fadeLen_[c], 0.0, 1.0);
    return v;
}

int Audio::freeChannel() const {
    for (int c = 1; c <= kChannels; ++c)
        if (!reserved_[c] && !channel_[c].playing) return c;
    return 0;
}

int Audio::play(const SoundPtr& s, PlayOptions o) {
    if (!s) return 0;
    now_ = nowMs();
    int c = o.channel;
    if (c < 0 || c > kChannels) return 0;
    if (c == 0) c = freeChannel();
    if (c == 0) return 0;
    if (channel_[c].playing) stop(c);
    ChannelState& st = channel_[c];
    st.playing = true;
    st.file = s->file_;
    st.loops = o.loops;
    st.startMs = now_;
    st.playbackId = nextId_++;
    st.fading = false;
    fadeLen_[c] = 0;
    double end = o.loops < 0 ? kNever : now_ + s->lengthMs_ * (o.loops + 1);
    if (o.maxMs > 0) end = std::min(end, now_ + o.maxMs);
    end_[c] = end;
    log_.push_back(PlayRecord{s->file_, c, now_, ++seq_});
    // The record is for looking back a few steps: its older half goes once it is long, so that days of play do
    // not fill the memory with it.
    constexpr std::size_t kPlayLogMax = 4096;
    if (log_.size() > kPlayLogMax) log_.erase(log_.begin(), log_.begin() + kPlayLogMax / 2);
    if (device_ && s->chunk_) {
        Mix_Volume(c, static_cast<int>(std::lround(effective(c) * MIX_MAX_VOLUME)));
        Mix_PlayChannelTimed(c, static_cast<Mix_Chunk*>(s->chunk_), o.loops,
                             o.maxMs > 0 ? static_cast<int>(o.maxMs) : -1);
    }
    return st.playbackId;
}

void Audio::stop(int c) {
    if (c == 0) {
        for (int i = 1; i <= kChannels; ++i) stop(i);
        return;
    }
    if (c < 1 || c > kChannels) return;
    ChannelState& st = channel_[c];
    st.playing = false;
    st.playbackId = 0;
    st.fading = false;
    fadeLen_[c] = 0;
    if (device_) Mix_HaltChannel(c);
    applyVolume(c);
}

void Audio::stopPlayback(int id) {
    if (id == 0) return;
    for (int c = 1; c <= kChannels; ++c)
        if (channel_[c].playing && channel_[c].playbackId == id) stop(c);
}

void Audio::fadeOut(int c, double ms) {
    if (c < 1 || c > kChannels || !channel_[c].playing) return;
    now_ = nowMs();
    if (ms <= 0) {
        stop(c);
        return;
    }
    channel_[c].fading = true;
    fadeStart_[c] = now_;
    fadeLen_[c] = ms;
}

void Audio::applyVolume(int c) {
    if (device_) Mix_Volume(c, static_cast<int>(std::lround(effective(c) * MIX_MAX_VOLUME)));
}

void Audio::setVolume(int c, double v) {
    if (c < 1 || c > kChannels) return;
    channel_[c].volume = std::clamp(v, 0.0, 1.0);
    applyVolume(c);
}

double Audio::volume(int c) const { return c >= 1 && c <= kChannels ? channel_[c].volume : 0; }

void Audio::setMasterVolume(double v) {
    master_ = std::clamp(v, 0.0, 1.0);
    for (int c = 1; c <= kChannels; ++c) applyVolume(c);
}

const ChannelState& Audio::channel(int c) const {
    static const ChannelState none{};
    return c >= 1 && c <= kChannels ? channel_[c] : none;
}

void Audio::setReservedChannels(std::vector<int> channels) {
    for (auto& r : reserved_) r = false;
    for (int c : channels)
        if (c >= 1 && c <= kChannels) reserved_[c] = true;
}

void Audio::update(double now) {
    now_ = now;
    for (int c = 1; c <= kChannels; ++c) {
        if (!channel_[c].playing) continue;
        if (fadeLen_[c] > 0) {
            if (now - fadeStart_[c] >= fadeLen_[c] - 1e-6) {
                stop(c);  // the channel's own volume was never changed: it is whole again
                continue;
            }
            applyVolume(c);
        }
        if (now >= end_[c]) {
            channel_[c].playing = false;
            channel_[c].playbackId = 0;
        }
    }
}

Audio& audio() {
    static Audio a;
    return a;
}

}  // namespace eng

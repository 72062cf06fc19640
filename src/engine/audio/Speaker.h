#pragma once

#include <bitset>
#include <string>

namespace Tarnvale {

// Where sound comes out: numbered channels, each of which plays one baked sound. Volumes go from 0 to 1.
class Speaker {
public:
    static constexpr int MusicChannel = 0;
    static constexpr int ChannelCount = 24;

    virtual ~Speaker() = default;

    // Takes the place of what the channel was playing.
    virtual void Start(int channel, const std::string& sound, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;

    // Also true of music that is paused.
    virtual bool IsPlaying(int channel) const = 0;

    // Holds or resumes the music. Effects may be cut short by a pause.
    virtual void SetPaused(bool paused) = 0;
};

// Stands in for a device. A loop lasts until it is stopped, and any other sound is over at once.
class SilentSpeaker : public Speaker {
public:
    void Start(int channel, const std::string&, bool loop, float) override { looping[channel] = loop; }
    void Stop(int channel) override { looping[channel] = false; }
    void SetVolume(int, float) override {}
    bool IsPlaying(int channel) const override { return looping[channel]; }
    void SetPaused(bool) override {}

private:
    std::bitset<ChannelCount> looping;
};

}  // namespace Tarnvale

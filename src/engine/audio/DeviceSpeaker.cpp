/*
 * Plays sounds through SDL_mixer, music as a stream and effects from memory. Pausing closes the
 * device and frees what was loaded; the track, its position and the music volume are remembered,
 * so that Reopen can go on from there. While the device is closed, Start, Stop and SetVolume only
 * change what is remembered, and effects are lost. OpenDeviceSpeaker falls back to a SilentSpeaker
 * when there is no driver or device.
 */
#include "engine/audio/DeviceSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/host/Host.h"

namespace Tarnvale {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
// The mixer's loop count for playing without end; 0 plays a sound once.
constexpr int Endlessly = -1;

std::string PathOf(const std::string& sound) {
    return Host::AssetDirectory() + "/audio/" + sound + ".ogg";
}

void ReportUnplayable(const std::string& sound) {
    Log::Error("Cannot play the sound {}: {}", sound, Mix_GetError());
}

void WarnOfSilence() {
    Log::Warning("Playing without sound: {}", SDL_GetError());
}

bool OpenDevice() {
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) return false;
    // Needed after every opening, as the mixer starts with fewer channels. Its own channel 0 stays
    // unused, because music does not play on a mixer channel.
    Mix_AllocateChannels(Speaker::ChannelCount);
    return true;
}

// Music is decoded while it plays; an effect is decoded when it is first played, and kept.
// An open device is fed silence many times a second, so a pause closes it.
class DeviceSpeaker final : public Speaker {
public:
    ~DeviceSpeaker() override {
        if (isOpen) CloseDevice();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int channel, const std::string& sound, bool loop, float volume) override {
        Stop(channel);
        SetVolume(channel, volume);
        const int repeats = loop ? Endlessly : 0;
        if (channel == MusicChannel) {
            track = {sound, repeats};
            // On a closed device the track just waits for Reopen.
            if (isOpen) StartMusic();
        } else if (Mix_Chunk* effect = isOpen ? LoadEffect(sound) : nullptr) {
            Mix_PlayChannel(channel, effect, repeats);
        }
    }

    void Stop(int channel) override {
        if (channel == MusicChannel) track.reset();
        if (isOpen) channel == MusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    }

    void SetVolume(int channel, float volume) override {
        const int steps = Saturate(volume * MIX_MAX_VOLUME + 0.5f);
        // Kept for Reopen. The volumes of effects are not, since no effect outlives a closed
        // device.
        if (channel == MusicChannel) musicVolume = steps;
        if (isOpen) channel == MusicChannel ? Mix_VolumeMusic(steps) : Mix_Volume(channel, steps);
    }

    bool IsPlaying(int channel) const override {
        // Remembered music counts as playing, so asking for it again during a pause does not
        // restart it.
        if (!isOpen) return channel == MusicChannel && track;
        return channel == MusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel);
    }

    void SetPaused(bool paused) override {
        if (paused && isOpen) CloseDevice();
        if (!paused && !isOpen) Reopen();
    }

private:
    struct Track {
        std::string sound;
        int repeats = 0;
        double position = 0;  // in seconds
    };

    // The effects go too, since the device may come back with another format.
    void CloseDevice() {
        // A track that ended by itself is still set here, and would play again on reopening.
        if (!Mix_PlayingMusic()) track.reset();
        // The position has to be read before the music is freed.
        if (track) track->position = Mix_GetMusicPosition(music);
        // Leaves null behind, so that the next StartMusic does not free the same music twice.
        Mix_FreeMusic(std::exchange(music, nullptr));
        for (const auto& [sound, effect] : std::exchange(effects, {})) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        isOpen = false;
    }

    void Reopen() {
        isOpen = OpenDevice();
        if (!isOpen) return WarnOfSilence();
        // A volume set while the device was closed has not reached the mixer yet.
        Mix_VolumeMusic(musicVolume);
        if (track) StartMusic();
    }

    void StartMusic() {
        Mix_FreeMusic(music);
        music = Mix_LoadMUS(PathOf(track->sound).c_str());
        // The fade lasts 0 ms; this call is used because it can start at a position.
        if (!music || Mix_FadeInMusicPos(music, track->repeats, 0, track->position) != 0)
            ReportUnplayable(track->sound);
    }

    Mix_Chunk* LoadEffect(const std::string& sound) {
        const auto [place, isNew] = effects.try_emplace(sound);
        Mix_Chunk*& effect = place->second;
        // A failed load stays in the map as null, so it is neither tried nor reported again until
        // the device has been closed.
        if (isNew) {
            effect = Mix_LoadWAV(PathOf(sound).c_str());
            if (!effect) ReportUnplayable(sound);
        }
        return effect;
    }

    // True from the start, because OpenDeviceSpeaker makes this object only after opening the
    // device.
    bool isOpen = true;
    std::optional<Track> track;
    int musicVolume = MIX_MAX_VOLUME;
    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> effects;
};

}  // namespace

std::unique_ptr<Speaker> OpenDeviceSpeaker() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && OpenDevice()) return std::make_unique<DeviceSpeaker>();
    // Comes before the subsystem is quit, while SDL still holds the reason.
    WarnOfSilence();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentSpeaker>();
}

}  // namespace Tarnvale

#include "engine/audio/DeviceSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/host/Host.h"

namespace Tarnvale {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int Endlessly = -1;
constexpr int AllChannels = -1;

std::string PathOf(const std::string& sound) {
    return Host::AssetDirectory() + "/audio/" + sound + ".ogg";
}

void ReportUnplayable(const std::string& sound) {
    Log::Error("Cannot play the sound {}: {}", sound, Mix_GetError());
}

// Music is decoded while it plays; an effect is decoded when it is first played, and kept.
class DeviceSpeaker final : public Speaker {
public:
    DeviceSpeaker() { Mix_AllocateChannels(ChannelCount); }

    ~DeviceSpeaker() override {
        Mix_FreeMusic(music);
        for (const auto& [sound, effect] : effects) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int channel, const std::string& sound, bool loop, float volume) override {
        Stop(channel);
        SetVolume(channel, volume);
        const int repeats = loop ? Endlessly : 0;
        if (channel == MusicChannel) {
            StartMusic(sound, repeats);
        } else if (Mix_Chunk* effect = LoadEffect(sound)) {
            Mix_PlayChannel(channel, effect, repeats);
        }
    }

    void Stop(int channel) override { channel == MusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel); }

    void SetVolume(int channel, float volume) override {
        const int steps = Saturate(volume * MIX_MAX_VOLUME + 0.5f);
        channel == MusicChannel ? Mix_VolumeMusic(steps) : Mix_Volume(channel, steps);
    }

    bool IsPlaying(int channel) const override {
        return channel == MusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel);
    }

    void SetPaused(bool paused) override {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
    }

private:
    void StartMusic(const std::string& sound, int repeats) {
        Mix_FreeMusic(music);
        music = Mix_LoadMUS(PathOf(sound).c_str());
        if (!music || Mix_PlayMusic(music, repeats) != 0) ReportUnplayable(sound);
    }

    Mix_Chunk* LoadEffect(const std::string& sound) {
        const auto [place, isNew] = effects.try_emplace(sound);
        Mix_Chunk*& effect = place->second;
        if (isNew) {
            effect = Mix_LoadWAV(PathOf(sound).c_str());
            if (!effect) ReportUnplayable(sound);
        }
        return effect;
    }

    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> effects;
};

}  // namespace

std::unique_ptr<Speaker> OpenDeviceSpeaker() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0) {
        return std::make_unique<DeviceSpeaker>();
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentSpeaker>();
}

}  // namespace Tarnvale

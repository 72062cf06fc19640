#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/SoundTable.h"
#include "engine/reactive/Subject.h"

namespace Tarnvale {

class Speaker;

// Plays the entries of assets/audio/sounds.json by name. It keeps the same rules in a simulated run and on a machine
// without an audio device, only silently. An unknown entry or category is a logged error.
class Audio {
public:
    static Audio& Current();

    Audio();
    Audio(SoundTable table, std::unique_ptr<Speaker> speaker);
    ~Audio();

    // Music goes on if it is playing already, and otherwise takes the place of other music. Effects overlap, but sound
    // once however often they are started in one frame. The empty name plays nothing.
    void Play(std::string_view name);

    // The fade is in real time.
    void Stop(std::string_view name, float fadeSeconds = 0);
    void StopAll();
    bool IsPlaying(std::string_view name) const;

    void SetCategoryVolume(std::string_view category, float volume);
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return globalVolume; }

    // Holds what is playing, and drops effects that are started meanwhile. So does a loss of focus.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }

    // The entries, and the categories with their present volumes.
    const SoundTable& Table() const { return table; }

    // The name given to each `Play` of a known entry, heard or not.
    const Subject<std::string>& OnPlayed() const { return onPlayed; }

private:
    // What was last started on a channel.
    struct Voice {
        int channel = 0;
        const SoundEntry* entry = nullptr;
        double startTime = 0;
        float fadeLevel = 1;
        float fadePerSecond = 0;
    };

    const SoundEntry* RequireEntry(std::string_view name) const;
    void PlayMusic(const SoundEntry& entry);
    void PlayEffect(const SoundEntry& entry);
    void Start(int channel, const SoundEntry& entry);
    void Silence(Voice& voice);
    void AdvanceFades();
    void ApplyVolumes();
    float VolumeOf(const Voice& voice) const;
    bool IsSounding(const Voice& voice, const SoundEntry* entry) const;
    bool IsHeld() const;

    SoundTable table;
    std::unique_ptr<Speaker> speaker;
    std::vector<Voice> voices;
    Subject<std::string> onPlayed;
    float globalVolume = 1;
    bool paused = false;
    Scope life;
};

}  // namespace Tarnvale

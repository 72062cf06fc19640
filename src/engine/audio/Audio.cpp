/*
 * Keeps a voice for each speaker channel and plays the table's sounds by name. Play sends an entry
 * to the music channel or to a free effect channel, as its category says. The voice remembers the
 * entry, its start time and its fade, from which VolumeOf works out the volume that the speaker is
 * given. Voices point into the table's entries, so that list must not change while they do.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/DeviceSpeaker.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Frame.h"

namespace Tarnvale {
namespace {

std::unique_ptr<Speaker> OpenSpeaker() {
    if (Host::Current().IsSimulated()) return std::make_unique<SilentSpeaker>();
    return OpenDeviceSpeaker();
}

}  // namespace

Audio& Audio::Current() {
    return Slot<Audio>();
}

Audio::Audio() : Audio(SoundTable::Load(), OpenSpeaker()) {}

Audio::Audio(SoundTable table, std::unique_ptr<Speaker> speaker)
    : table(std::move(table)), speaker(std::move(speaker)), voices(Speaker::ChannelCount) {
    Engine& engine = Engine::Current();
    engine.AddStep(Phase::Tweens, life.Current(), [this] { AdvanceFades(); });
    // The constructor's parameter hides the member of the same name, hence `this->`.
    engine.HasFocus().Subscribe(life.Current(), [this] { this->speaker->SetPaused(IsHeld()); });
}

// Defined here, where Speaker is a complete type that the unique_ptr can delete.
Audio::~Audio() = default;

void Audio::Play(std::string_view name) {
    if (name.empty()) return;
    const SoundEntry* entry = RequireEntry(name);
    if (!entry) return;

    if (table.FindCategory(entry->category)->music) {
        PlayMusic(*entry);
    } else {
        PlayEffect(*entry);
    }
    onPlayed.Emit(entry->name);
}

void Audio::Stop(std::string_view name, float fadeSeconds) {
    const SoundEntry* entry = RequireEntry(name);
    for (Voice& voice : voices) {
        if (!IsSounding(voice, entry)) continue;
        if (fadeSeconds > 0) {
            // Counts from the present level: a voice already down to 0.5 and given 2 seconds loses
            // 0.25 a second.
            voice.fadePerSecond = voice.fadeLevel / fadeSeconds;
        } else {
            Silence(voice);
        }
    }
}

void Audio::StopAll() {
    for (Voice& voice : voices) {
        if (voice.entry) Silence(voice);
    }
}

bool Audio::IsPlaying(std::string_view name) const {
    const SoundEntry* entry = RequireEntry(name);
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return IsSounding(voice, entry); });
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    SoundCategory* found = table.FindCategory(category);
    if (!found) return Log::Error("There is no sound category {}", category);
    found->volume = Clamp01(volume);
    ApplyVolumes();
}

void Audio::SetGlobalVolume(float volume) {
    globalVolume = Clamp01(volume);
    ApplyVolumes();
}

void Audio::SetPaused(bool paused) {
    this->paused = paused;
    speaker->SetPaused(IsHeld());
}

const SoundEntry* Audio::RequireEntry(std::string_view name) const {
    const SoundEntry* entry = table.FindEntry(name);
    if (!entry) Log::Error("There is no sound entry {}", name);
    return entry;
}

void Audio::PlayMusic(const SoundEntry& entry) {
    Voice& voice = voices[Speaker::MusicChannel];
    // Music that is fading out returns to its full level instead of starting over.
    if (IsSounding(voice, &entry)) {
        voice.fadeLevel = 1;
        voice.fadePerSecond = 0;
        speaker->SetVolume(voice.channel, VolumeOf(voice));
    } else {
        Start(Speaker::MusicChannel, entry);
        // Music begun during a hold has to wait for its end, so the speaker is told of the hold
        // again. Without a hold, this makes a closed device speaker try to open.
        speaker->SetPaused(IsHeld());
    }
}

void Audio::PlayEffect(const SoundEntry& entry) {
    // Copies that start together would add up to one far too loud.
    const auto hasJustStarted = [&](const Voice& voice) {
        // Asks for the start time and not whether the channel is playing, so a sound that is
        // already over counts too.
        return voice.entry == &entry && voice.startTime == Frame::Time(Clock::Real);
    };
    if (IsHeld() || std::any_of(voices.begin(), voices.end(), hasJustStarted)) return;

    for (int channel = Speaker::MusicChannel + 1; channel < Speaker::ChannelCount; ++channel) {
        // When channels 1 to 23 are all busy, the effect is dropped.
        if (!speaker->IsPlaying(channel)) return Start(channel, entry);
    }
}

void Audio::Start(int channel, const SoundEntry& entry) {
    // Set before the speaker starts, since VolumeOf reads the voice. The fresh defaults also end a
    // fade left by the channel's last sound.
    voices[channel] = {channel, &entry, Frame::Time(Clock::Real)};
    speaker->Start(channel, entry.Sound(), entry.loop, VolumeOf(voices[channel]));
}

void Audio::Silence(Voice& voice) {
    speaker->Stop(voice.channel);
    // This ends the fade too. A cleared voice names channel 0, which is the music's, so look at
    // its entry or fade before using its channel.
    voice = {};
}

void Audio::AdvanceFades() {
    for (Voice& voice : voices) {
        if (voice.fadePerSecond == 0) continue;
        voice.fadeLevel -= voice.fadePerSecond * Frame::Delta(Clock::Real);
        if (voice.fadeLevel > 0) {
            speaker->SetVolume(voice.channel, VolumeOf(voice));
        } else {
            Silence(voice);
        }
    }
}

void Audio::ApplyVolumes() {
    for (const Voice& voice : voices) {
        if (voice.entry) speaker->SetVolume(voice.channel, VolumeOf(voice));
    }
}

float Audio::VolumeOf(const Voice& voice) const {
    // The voice must have an entry. A global volume of 0.5, a category at 0.8, an entry at 1 and a
    // fade level of 0.5 give 0.2.
    return globalVolume * table.FindCategory(voice.entry->category)->volume * voice.entry->volume * voice.fadeLevel;
}

bool Audio::IsSounding(const Voice& voice, const SoundEntry* entry) const {
    return entry && voice.entry == entry && speaker->IsPlaying(voice.channel);
}

bool Audio::IsHeld() const {
    return paused || !Engine::Current().HasFocus().Value();
}

}  // namespace Tarnvale

/*
 * Passes entry names on to the audio engine and turns the music and sound settings into category
 * volumes. Switching a setting off stops no entry, so switching it on again only has to restore
 * the volume. The subscriptions and the delayed sounds all end when the component is disabled.
 */
#include "game/ui/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Timers.h"
#include "game/core/settings/SettingState.h"
#include "game/root/AppState.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr std::string_view MainTheme = "main-theme";
constexpr float FadeOutSeconds = 0.5f;
constexpr float MusicVolume = 0.4f;
constexpr float SoundVolume = 1;
// Very low but not zero.
constexpr float SwitchedOffVolume = 0.01f;

}  // namespace

void AudioManager::OnStarted() {
    Initialize();
    if (playAudioOnStart) Play(MainTheme);
}

// The record rather than its manager, which may not have had its start call yet.
void AudioManager::Initialize() {
    const AppState* appState = AppState::Find();
    if (!appState || !appState->setting) return;
    appState->setting->musicOn.Subscribe(UntilDisabled(), [this](bool musicOn) { OnMusicChanged(musicOn); });
    appState->setting->soundOn.Subscribe(UntilDisabled(), [this](bool soundOn) { OnSoundChanged(soundOn); });
}

void AudioManager::Play(std::string_view audioName) {
    Audio::Current().Play(audioName);
}

// Takes its own copy of the name, because the timer needs it after the caller's string may be
// gone.
void AudioManager::Play(std::string audioName, float delay) {
    After(UntilDisabled(), delay, [this, audioName = std::move(audioName)] { Play(audioName); });
}

// Only the main theme fades; other entries in the music category are not touched.
void AudioManager::BGMFadeout() {
    Audio::Current().Stop(MainTheme, FadeOutSeconds);
}

void AudioManager::BGMFadeIn() {
    Play(MainTheme);
}

void AudioManager::OnMusicChanged(bool musicOn) {
    Audio::Current().SetCategoryVolume("BGM", musicOn ? MusicVolume : SwitchedOffVolume);
}

void AudioManager::OnSoundChanged(bool soundOn) {
    Audio::Current().SetCategoryVolume("SFX", soundOn ? SoundVolume : SwitchedOffVolume);
}

}  // namespace Tarnvale::Hollowmere

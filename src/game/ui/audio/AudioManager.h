#pragma once

#include <string>
#include <string_view>

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// Plays the game's music and effects by entry name, as loudly as the player's settings allow.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    bool playAudioOnStart = true;

    // Follows the music and sound settings until disabled. Without a composition root there are none to follow.
    void Initialize();

    void Play(std::string_view audioName);
    // The delay is in game time.
    void Play(std::string audioName, float delay);

    void BGMFadeout();
    void BGMFadeIn();

    void OnMusicChanged(bool musicOn);
    void OnSoundChanged(bool soundOn);

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere

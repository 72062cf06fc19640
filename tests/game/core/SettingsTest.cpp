/*
 * Checks which settings outlast a restart and what they act on: the sound switches are saved and
 * drive the mixer's category volumes, while the buy amount starts over.
 */
#include "engine/audio/Audio.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/settings/Setting.h"
#include "game/support/GameTest.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere {
namespace {

using SettingsTest = GameTest;

float VolumeOf(std::string_view category) {
    for (const auto& each : Audio::Current().Table().categories) {
        if (each.name == category) return each.volume;
    }
    // No real volume is negative, so an unknown category fails the comparisons.
    return -1;
}

TEST_F(SettingsTest, TheVolumesFollowTheSavedSwitches) {
    Start();
    Blackboard::Setting().musicOn().Set(false);
    Restart();
    // The manager is added after the restart, so it must take up the loaded switch. Off means a
    // volume of 0.01, not 0.
    Scene().AddChild("audio").Add<AudioManager>();
    RunFrames();
    EXPECT_EQ(VolumeOf("BGM"), 0.01f);
    EXPECT_EQ(VolumeOf("SFX"), 1);

    Blackboard::Setting().soundOn().Set(false);
    EXPECT_EQ(VolumeOf("SFX"), 0.01f);
}

TEST_F(SettingsTest, TheBuyAmountCyclesAndIsNotSaved) {
    using enum BuyMultiplier;
    Start();
    // The sixth step leaves the amount at Ten, so finding Single after the restart shows that it
    // was not saved.
    for (BuyMultiplier expected : {Ten, Hundred, Max, Next, Single, Ten}) {
        Blackboard::Player().ChangeOrderMultiplier();
        EXPECT_EQ(Blackboard::Player().multiplier.Value(), expected);
    }
    Restart();
    EXPECT_EQ(Blackboard::Player().multiplier.Value(), Single);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere

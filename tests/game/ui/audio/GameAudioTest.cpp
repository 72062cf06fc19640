/*
 * Listens to the names of the sounds that are played and checks when the manager and the two
 * effect players raise them. The fixture collects the names in order, and taking them empties the
 * list, so each check sees only what came since the last. The chest starts inactive, which lets a
 * test fill in a player's sounds before showing it.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/scene/Frame.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/audio/SFXPlayer.h"
#include "game/ui/audio/SFXRandomPlayer.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameAudioTest : public EngineTest {
protected:
    GameAudioTest() {
        // Set before the first frame, or the main theme would start in every test.
        manager.playAudioOnStart = false;
        object.SetActive(false);
        Audio::Current().OnPlayed().Subscribe(Forever(), [this](const std::string& name) { played.push_back(name); });
    }

    std::vector<std::string> TakePlayed() { return std::exchange(played, {}); }

    void ShowForAFrame() {
        object.SetActive(true);
        RunFrames();
        object.SetActive(false);
    }

    AudioManager& manager = Scene().AddChild("Audio").Add<AudioManager>();
    Object& object = Scene().AddChild("Chest");
    std::vector<std::string> played;
};

TEST_F(GameAudioTest, TheMainThemeStartsFadesOutAndReturns) {
    manager.playAudioOnStart = true;
    RunFrames();
    manager.BGMFadeout();
    // The theme still plays after 0.4 seconds and is gone after 0.6, so the fade ends between the
    // two.
    RunSeconds(0.4);
    EXPECT_TRUE(Audio::Current().IsPlaying("main-theme"));
    RunSeconds(0.2);
    EXPECT_FALSE(Audio::Current().IsPlaying("main-theme"));

    manager.BGMFadeIn();
    EXPECT_TRUE(Audio::Current().IsPlaying("main-theme"));
}

TEST_F(GameAudioTest, DelaysFollowTheTimeScale) {
    Frame::SetTimeScale(0.5f);
    manager.Play("king_laugh", 0.5f);
    // At half speed the delay of 0.5 takes a full second: silent at 0.9, heard by 1.1.
    RunSeconds(0.9);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(TakePlayed(), ElementsAre("king_laugh"));
}

TEST_F(GameAudioTest, APlayerSoundsEachMomentOfItsObject) {
    auto& player = object.Add<SFXPlayer>();
    player.onEnable = "effect_menu_open";
    player.onDisable = "effect_menu_close";
    player.onStart = "fanfare";
    player.onDestroy = "effect_error";

    ShowForAFrame();
    EXPECT_THAT(TakePlayed(), ElementsAre("effect_menu_open", "fanfare", "effect_menu_close"));
    // The start sound comes once in the object's life, so the second showing lacks the fanfare.
    // The object is already inactive when destroyed, so no further close sound comes before the
    // last one.
    ShowForAFrame();
    object.Destroy();
    RunFrames();
    EXPECT_THAT(TakePlayed(), ElementsAre("effect_menu_open", "effect_menu_close", "effect_error"));
}

TEST_F(GameAudioTest, ADelayedSoundNeedsItsObjectToStay) {
    auto& player = object.Add<SFXPlayer>();
    player.onEnable = "effect_menu_open";
    player.onDisable = "effect_menu_close";
    player.useDelay = true;
    player.delay = 0.3f;

    // Hidden again long before the 0.3 seconds are up, so neither sound of this showing may be
    // heard. If its open sound were still pending, the last check would find two.
    ShowForAFrame();
    object.SetActive(true);
    RunSeconds(0.25);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    RunSeconds(0.25);
    EXPECT_THAT(TakePlayed(), ElementsAre("effect_menu_open"));
}

TEST_F(GameAudioTest, ARandomPlayerDrawsFromItsWholeListAndSkipsEmptyOnes) {
    object.Add<SFXRandomPlayer>().onEnable = {"effect_hit_1", "effect_hit_2", "effect_hit_3"};
    for (int i = 0; i < 40; ++i) ShowForAFrame();

    // One sound for each showing, as the moments without a list stay silent. That 40 fair draws
    // miss one of three sounds has odds below one in a million.
    EXPECT_EQ(played.size(), 40u);
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 3u);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere

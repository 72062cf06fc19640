/*
 * Works the settings page by taps and checks the switches, the contact mail and what the back key
 * closes. The fixture enters the game and opens the page, so each test starts there. Effects
 * outside the game, such as opened links and the sync count, are read from the host.
 */
#include <gmock/gmock.h>

#include "game/core/settings/Setting.h"
#include "game/hud/settings/ContactMail.h"
#include "game/root/Blackboard.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using namespace testing;

class SettingsMenuTest : public PlayTest {
protected:
    SettingsMenuTest() {
        Do("enter");
        Tap("settingButton");
    }

    void Tap(std::string_view path) {
        player.Tap(path);
        player.Wait(0.3);
    }
};

TEST_F(SettingsMenuTest, TheSwitchesAreKeptAndPowerSavingHoldsFromTheNextStart) {
    Tap("musicButton");
    Tap("powerSavingButton");
    // Skips the helper's wait, so the second tap follows closely. Two taps must still leave the
    // sound on.
    player.Tap("sfxButton");
    Tap("sfxButton");
    EXPECT_LT(Find("musicButton").position.x, 0);
    EXPECT_GT(Find("sfxButton").position.x, 0);
    EXPECT_EQ(player.GetHost().verticalSyncCount, 2);

    // Set to 1, so that the 2 after the restart has to come from the stored switch.
    player.GetHost().verticalSyncCount = 1;
    player.Restart();
    player.Wait(0.5);
    EXPECT_EQ(player.GetHost().verticalSyncCount, 2);
    EXPECT_FALSE(Blackboard::Setting().musicOn().Value());
    EXPECT_TRUE(Blackboard::Setting().soundOn().Value());
}

TEST_F(SettingsMenuTest, ContactOpensAMailOnlyWhenThereIsAnAddress) {
    Tap("contactButton");
    Tap("NotificationMenu/okayButton");
    EXPECT_THAT(player.GetHost().openedLinks, IsEmpty());

    ContactMail::Settings::Current().mailAddress = "quill@example.org";
    Tap("contactButton");
    // The size of the literal includes its closing null, so 5 - 1 = 4 characters are cut off. An
    // empty id would make the match below say nothing about it, hence the check.
    const std::string userId = TextAt("cloudIdText").substr(std::size("UID:") - 1);
    EXPECT_THAT(userId, Not(IsEmpty()));
    // The link is percent-encoded: %20 is a space, %7C a vertical bar, %3A a colon and %0A a line
    // break.
    EXPECT_THAT(player.GetHost().openedLinks,
                ElementsAre(AllOf(StartsWith("mailto:quill@example.org?subject=Customer%20Feedback%20%7C%20"),
                                  HasSubstr("Object%20ID%3A%20" + userId + "%0A%20Model"))));
}

TEST_F(SettingsMenuTest, TheBackKeyClosesWhatLiesOnTopAndNothingUnderIt) {
    for (const auto& [button, page] : {std::pair{"moreGamesButton", "MoreGamesDialog"},
                                       {"rateUsButton", "StoreNotice"},
                                       {"creditsButton", "CreditsMenu"}}) {
        Tap(button);
        EXPECT_TRUE(IsActive(page));
        player.Back();
        player.Wait(0.1);
        EXPECT_FALSE(IsActive(page));
        EXPECT_THAT(Play::OpenMenus(), ElementsAre("SettingsMenu"));
    }

    // With an interstitial ready, going back from the settings brings it up, and one more press
    // leaves no menu open.
    CrossPromoteManager::Instance().readyStitial = true;
    player.Back();
    EXPECT_TRUE(IsActive("InterstitialDialog"));
    player.Back();
    player.Wait(0.1);
    EXPECT_FALSE(IsActive("InterstitialDialog"));
    EXPECT_THAT(Play::OpenMenus(), IsEmpty());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI

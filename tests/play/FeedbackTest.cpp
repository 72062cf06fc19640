/*
 * Plays the feedback form from the toast to the stored record, against a server process that
 * belongs to the test. Players' steps go through the same text commands as elsewhere in the play
 * tests, and the result is read from the server's own store rather than from the game. The server
 * can be stopped and started again at the same address, which is how the retries are tested.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/text/Localization.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/feedback/FeedbackOfferMenu.h"
#include "game/root/Blackboard.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/rewards/GameRewardsMenu.h"
#include "server/feedback/FeedbackStore.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A real server, started before the game so that the game's services are its own.
struct OwnServer {
    // The members are built in the order of their declaration: the directory first, since the
    // database path comes from it, then the server, and last the address that it reports.
    OwnServer() : server(std::in_place, Database()) {}

    std::string Database() const { return files.PathOf("services.db"); }
    std::vector<Server::Feedback> Stored() const {
        return Server::FeedbackStore(Server::FeedbackStore::PathBeside(Database())).All();
    }
    void Stop() { server.reset(); }
    void StartAgain() {
        // The game was given its address once, so the new process must listen on the same port.
        // From an address ending in ":8123" this takes "8123".
        const std::string port = address.substr(address.rfind(':') + 1);
        server.emplace(Database(), std::vector<std::string>{"--port", port});
    }

    TempDirectory files;
    std::optional<ServerProcess> server;
    std::string address = server->Address();
};

// A kingdom that has just made its first offering, which brings the feedback toast.
struct FeedbackTest : OwnServer, PlayTest {
    // Bases are built in the order listed, so the server is already running and its address known
    // when PlayTest starts the game.
    FeedbackTest() : PlayTest(StartGame, address) {
        Do("enter");
        Blackboard::Inventory().Give(TransactionType::ClaimedHeirloom, 3);
        Do("until feedbackToast/button 2");
    }

    void Write(std::string_view text, int smiley) {
        Do("tap feedbackToast/button");
        Do("wait 2");  // the faces pop in one after another
        // The number in the name is also the rating it gives, counted from 1; 0 means that no face
        // was chosen.
        Do(fmt::format("tap smiley{}", smiley));
        Do("wait 0.5");
        Do("tap feedbackInput");
        Do(fmt::format("type \"{}\"", text));
        Do("tap confirmButton");
    }

    static bool IsShown(BlockerType type) {
        return BlockerHUD::Instance().blockers[static_cast<std::size_t>(type)]->GetObject().IsActive();
    }
};

TEST_F(FeedbackTest, WrittenFeedbackReachesTheServerPaysItsBonusOnceAndIsNotAskedForAgain) {
    // As the toast prices it for a kingdom with mayors.
    SharedAssets::Get<DoubleVariable>("feedbackBonusCoin").Set(500);
    const double coins = Blackboard::Inventory().coins().Value();
    Write("The bees are lovely", 4);
    Do("wait 1");
    EXPECT_TRUE(GameRewardsMenu::IsOpen());
    EXPECT_EQ(Blackboard::Inventory().coins().Value(), coins + 500);
    // One record shows that confirming sent the feedback once, and the reward above that the bonus
    // was paid without a further step.
    const std::vector<Server::Feedback> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, "The bees are lovely");
    EXPECT_EQ(stored[0].rating, 4);
    EXPECT_FALSE(IsActive("feedbackToast/button"));
    EXPECT_FALSE(IsShown(BlockerType::Standard));

    // A restart would bring the toast back if the game did not remember that feedback was given.
    Do("restart");
    Do("enter");
    Do("wait 2");
    EXPECT_FALSE(IsActive("feedbackToast/button"));
}

// The privacy page names all that a feedback carries to the server.
TEST_F(FeedbackTest, ThePrivacyPageNamesAllThatTheFormSends) {
    Write("The bees are lovely", 4);
    Do("wait 1");
    const Server::Feedback sent = Stored().at(0);
    const std::string said = Translate("Privacy/Feedback/Text");
    const std::pair<bool, const char*> parts[] = {
        {!sent.text.empty(), "words"},
        {sent.rating > 0, "rating"},
        {!sent.version.empty(), "version"},
        {!sent.operatingSystem.empty(), "system"},
        {!sent.processor.empty(), "processor"},
        {sent.memoryMegabytes > 0, "memory"},
        {!sent.graphicsInterface.empty() || !sent.graphicsDevice.empty(), "graphics"},
        {!sent.graphicsVendor.empty(), "maker"},
        {!sent.model.empty(), "model"},
    };
    for (const auto& [isSent, word] : parts) {
        // A part that this machine leaves empty is not demanded of the page. Without a graphics
        // vendor, for example, "maker" may be missing.
        if (isSent) {
            EXPECT_THAT(said, testing::HasSubstr(word));
        }
    }
}

TEST_F(FeedbackTest, EachOpeningStartsAfreshWithTheFacesInTheirOwnColours) {
    Do("tap feedbackToast/button");
    Do("wait 2");
    FeedbackOfferMenu& menu = *FeedbackOfferMenu::Instance();
    // A copy, since the menu is reopened below and might record its colours anew.
    const std::vector<Color> colours = menu.defaultColor;
    Do("tap smiley2");
    EXPECT_EQ(menu.rating, 2);
    EXPECT_FALSE(menu.view->confirmButton->interactable.Value()) << "a rating alone sends nothing";
    Do("back");
    EXPECT_FALSE(FeedbackOfferMenu::IsOpen());

    Do("tap feedbackToast/button");
    Do("wait 2");
    EXPECT_EQ(menu.rating, 0);
    // Choosing a face recolours the others. If the next opening took those colours for the
    // defaults, the comparison below would fail.
    Do("tap smiley3");
    Do("back");
    Do("tap feedbackToast/button");
    EXPECT_EQ(menu.defaultColor, colours);
    for (std::size_t face = 0; face < colours.size(); ++face) {
        EXPECT_EQ(menu.view->smileyButtons[face]->GetObject().FindBelow<Image>()->color, colours[face]);
    }
    EXPECT_EQ(menu.view->feedbackInput->GetText(), "");
}

TEST_F(FeedbackTest, WhileTheServerIsDownItIsRetriedWithoutTouchingTheBlockers) {
    Stop();
    Write("Is anyone there?", 2);
    Do("wait 1");
    BlockerHUD::Instance().Show(BlockerType::Fade);
    // Long enough for at least one retry to fall within it. The same span further down has to be
    // enough for delivery.
    Do("wait 61");
    EXPECT_TRUE(IsShown(BlockerType::Fade)) << "a failed retry hides no blocker";
    EXPECT_FALSE(IsShown(BlockerType::Standard));

    StartAgain();
    Do("wait 61");
    EXPECT_TRUE(IsShown(BlockerType::Fade));
    // Exactly one record: the attempts that failed before must not add copies once the server is
    // back.
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].text, "Is anyone there?");
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI

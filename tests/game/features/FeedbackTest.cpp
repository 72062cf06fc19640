/*
 * Follows player feedback from the toast that asks for it, through the saved preferences and the
 * retries, to the store of a real server process. The manager keeps one pending text and posts it
 * to formUrl; a post that fails leaves a warning in the log, and the tests count those warnings.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "game/features/feedback/FeedbackManager.h"
#include "game/support/GameTest.h"
#include "server/feedback/FeedbackStore.h"
#include "support/ServerProcess.h"

namespace Tarnvale::Hollowmere {
namespace {

class FeedbackTest : public GameTest {
protected:
    FeedbackTest() { Start(); }

    static FeedbackManager& Manager() { return FeedbackManager::Instance(); }
    static BoolVariable& Toast() { return SharedAssets::Flag("unlockFeedbackToast"); }
    // The default "absent" tells a key that was never written from one that holds an empty string.
    static std::string Preference(const char* key) { return Preferences::Current().GetString(key, "absent"); }

    static long FailedPosts() {
        const auto warnings = TestLog::Warnings();
        return std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) {
            return line.find("The feedback was not sent") != std::string::npos;
        });
    }
};

TEST_F(FeedbackTest, TheToastReturnsAtEveryStartUntilFeedbackIsGivenAndNeverAfter) {
    EXPECT_FALSE(Toast().Value());
    EXPECT_EQ(Preference("firstFeedbackOffer"), "absent");
    Toast().Set(true);
    EXPECT_EQ(Preference("firstFeedbackOffer"), "1");

    Toast().Set(false);
    // The toast was lowered before the restart, so its return comes from the saved offer and not
    // from the flag's last value.
    Restart();
    EXPECT_TRUE(Toast().Value());

    // A local address where the post fails, which shows that giving feedback settles the toast
    // even when nothing is delivered.
    Manager().formUrl = "http://127.0.0.1:9/feedback";
    Manager().SendFeedback("Too few turnips", 2);
    EXPECT_FALSE(Toast().Value());
    EXPECT_EQ(Preference("feedback"), "Too few turnips");
    EXPECT_EQ(Preference("feedbackRating"), "2");
    EXPECT_EQ(Preference("feedbackGive"), "1");

    Restart();
    Toast().Set(true);
    RunFrames();
    EXPECT_FALSE(Toast().Value()) << "an unlock row that fires again is turned down";
}

TEST_F(FeedbackTest, UnsentFeedbackIsRetriedOnceAMinuteAcrossRestartsUntilTheServerStoresIt) {
    // Declared before the server, so the directory is removed after the process that writes into
    // it has ended.
    const TempDirectory serverFiles;
    const ServerProcess server(serverFiles.PathOf("feedback.db"));
    ASSERT_FALSE(server.Address().empty());

    Manager().formUrl = "http://127.0.0.1:9/feedback";
    Manager().SendFeedback("More bees", 5);
    RunFrames(5);
    EXPECT_EQ(FailedPosts(), 1);
    RunSeconds(130);
    // One failure at once, then one retry after about 60 and one after about 120 seconds: three
    // within the 130 seconds.
    EXPECT_EQ(FailedPosts(), 3) << "one retry a minute";
    EXPECT_EQ(Preference("feedbackSent"), "0");

    Restart();
    // After a restart the first retry waits a full minute. Half of it passes here, so the address
    // can still be changed before the post goes out at about 60 seconds.
    RunSeconds(30);
    EXPECT_FALSE(Manager().IsPosting());
    Manager().formUrl = server.Address() + "/feedback";
    RunSeconds(31);
    EXPECT_EQ(Preference("feedbackSent"), "1");
    EXPECT_FALSE(Manager().IsRetrying());

    const std::vector<Server::Feedback> stored =
        Server::FeedbackStore(Server::FeedbackStore::PathBeside(serverFiles.PathOf("feedback.db"))).All();
    // One row shows that the failed attempts and the restart did not make a duplicate.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, "More bees");
    EXPECT_EQ(stored[0].rating, 5);
    EXPECT_EQ(stored[0].operatingSystem, "Linux");
}

TEST_F(FeedbackTest, ANewSubmissionReplacesTheTextThatWaits) {
    Manager().formUrl = "http://127.0.0.1:9/feedback";
    Manager().SendFeedback("first", 1);
    Manager().SendFeedback("second", 3);
    RunFrames(5);
    // The second text is saved while the first post is still under way and starts no post of its
    // own.
    EXPECT_EQ(FailedPosts(), 1) << "one post at a time";
    EXPECT_EQ(Preference("feedback"), "second");
}

}  // namespace
}  // namespace Tarnvale::Hollowmere

/*
 * Keeps one piece of feedback in the device's preferences and posts it until a post succeeds.
 * Construct reads the stored text, rating and flags; Initialize then renews an open offer, does
 * nothing, or starts the retry timer. SendFeedback writes everything down before it posts, so a
 * restart in between finds giveFeedback set and sentFeedback clear and carries on from there. All
 * sending goes through PostFeedback, where isPosting keeps posts from overlapping. A failure leads
 * to StartRetry, and a success ends the retry if the feedback is still the current one.
 */
#include "game/features/feedback/FeedbackManager.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Object.h"
#include "engine/scene/Timers.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Utf8.h"
#include "game/core/config/GameParameters.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/AppInstaller.h"
#include "game/root/Blackboard.h"
#include "game/services/ServiceSettings.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/rewards/GameRewardsMenu.h"
#include "platform/feedback/FeedbackForm.h"
#include "server/Protocol.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr char FEEDBACK_KEY[] = "feedback";
constexpr char RATING_KEY[] = "feedbackRating";
constexpr char GIVE_KEY[] = "feedbackGive";
constexpr char SENT_KEY[] = "feedbackSent";
constexpr char FIRST_OFFER_KEY[] = "firstFeedbackOffer";

// They belong to the device, so they are written at once, also while the save is held.
bool ReadFlag(const char* key) {
    return Preferences::Current().GetInt(key, 0) != 0;
}

void WriteFlag(const char* key, bool on) {
    Preferences::Current().SetInt(key, on ? 1 : 0);
}

// Counts characters and not bytes, taking one whole character off the front at each step, so the
// cut never splits one. With a limit of 3, "añbc" would become "añb", which is 4 bytes long.
// Shorter text is kept whole.
std::string Bounded(std::string_view text) {
    std::string kept;
    for (std::size_t count = 0; !text.empty() && count < Server::MAX_FEEDBACK_CHARACTERS; ++count) {
        Utf8::Append(kept, Utf8::TakeFirst(text));
    }
    return kept;
}

// Text that does not start with a number gives 0, so "4096" becomes 4096 and "unknown" would
// become 0.
int WholeNumber(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

FeedbackSettings& FeedbackSettings::Current() {
    return ServiceSettings<FeedbackSettings>("feedbackSettings");
}

FeedbackManager& FeedbackManager::Instance() {
    return *AppInstaller::Instance().feedbackManager;
}

void FeedbackManager::Construct() {
    formUrl = FeedbackSettings::Current().formUrl;
    if (!Platform::FeedbackForm::IsAllowedUrl(formUrl)) {
        Log::Error("settings/feedbackSettings.json: formUrl must be https, or http on this machine");
    }
    const Preferences& preferences = Preferences::Current();
    feedbackText = preferences.GetString(FEEDBACK_KEY);
    // -1 means that no rating was given; the offer menu passes the same value when no smiley was
    // chosen.
    feedbackRating = preferences.GetInt(RATING_KEY, -1);
    giveFeedback = ReadFlag(GIVE_KEY);
    sentFeedback = ReadFlag(SENT_KEY);
    firstOffer = ReadFlag(FIRST_OFFER_KEY);
    // Added after the flags are read, because OnEventRaised decides by giveFeedback.
    unlockFeedback->AddListener(UntilDestroyed(), [this](bool unlocked) { OnEventRaised(unlocked); });
}

void FeedbackManager::Initialize() {
    GetUserSystemInformation();
    if (!giveFeedback) {
        // An offer from an earlier start that the player has not answered is made again.
        if (firstOffer) unlockFeedback->Set(true);
        return;
    }
    if (sentFeedback) return;
    Log::Info("Last feedback hasn't been sent. Try to send feedback repeatedly");
    StartRetry();
}

// Feedback that was given is not asked for again, whatever unlocks the toast at a start.
void FeedbackManager::OnEventRaised(bool unlocked) {
    if (!unlocked) return;
    if (giveFeedback) {
        // Put off to the end of the frame, so that the variable is not changed from within its own
        // notification. The false value that follows is turned away by the first check above.
        AtEndOfFrame(UntilDestroyed(), [this] { unlockFeedback->Set(false); });
        return;
    }
    // The bonus is a stretch of income: at 50 coins a second and 600 seconds it would be 30000. It
    // is fixed when the offer is made, and PayBonus reads the stored value instead of working it
    // out again.
    feedbackBonusCoin->Set(Blackboard::DistrictManager().GetTotalProfitPerSecond(true) *
                           Blackboard::GameParameters().feedbackBonusCoins.totalProfitInSeconds);
    WriteFlag(FIRST_OFFER_KEY, true);
    firstOffer = true;
}

void FeedbackManager::SendFeedback(std::string feedback, int rating) {
    // Read before giveFeedback is set below; afterwards every feedback would look like a later one
    // and the bonus would not be paid.
    const bool isFirst = !giveFeedback;
    feedbackText = Bounded(feedback);
    feedbackRating = rating;
    Preferences& preferences = Preferences::Current();
    preferences.SetString(FEEDBACK_KEY, feedbackText);
    preferences.SetInt(RATING_KEY, rating);
    WriteFlag(GIVE_KEY, true);
    // New feedback undoes an earlier success: with this flag cleared, Initialize takes up the
    // retry after a restart.
    WriteFlag(SENT_KEY, false);
    giveFeedback = true;
    sentFeedback = false;
    unlockFeedback->Set(false);
    if (isFirst) PayBonus();
    PostFeedback(true);
}

void FeedbackManager::PayBonus() {
    const double coins = feedbackBonusCoin->Value();
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(coins > 0)) return;
    Blackboard::Inventory().Give(TransactionType::Coins, coins);
    UI::GameRewardsMenu::Open(GameReward{.type = GameRewardType::Coins, .amount = coins});
}

void FeedbackManager::GetUserSystemInformation() {
    const DeviceInfo device = Host::Current().Device();
    os = device.operatingSystem;
    processor = device.processor;
    memory = std::to_string(device.memoryMegabytes);
    graphicsAPI = device.graphicsInterface;
    graphicsProcessor = device.graphicsDevice;
    graphicsMemory = "0";
    graphicsVendor = "unknown";
    phoneModel = device.model;
}

void FeedbackManager::TrySendFeedbackRepeat() {
    PostFeedback();
}

void FeedbackManager::StartRetry() {
    // A failed retry comes back here while its timer is still running. Returning keeps that one
    // timer and its rhythm instead of starting another.
    if (retry.IsRunning()) return;
    Every(
        retry.Begin(UntilDestroyed()), repeatFeedbackDuration, [this] { TrySendFeedbackRepeat(); }, Clock::Real);
}

void FeedbackManager::PostFeedback(bool isSubmission) {
    // A call during a post is dropped, not queued. Feedback stored meanwhile is picked up by the
    // comparison in the callback.
    if (isPosting) return;
    isPosting = true;
    // Remembered for the callback, so that a retry does not hide a blocker it never showed.
    const bool holdsScreen = isSubmission && UI::BlockerHUD::Find();
    if (holdsScreen) UI::BlockerHUD::Instance().Show(UI::BlockerType::Standard);

    // A copy of what goes out, since SendFeedback may replace the fields before the answer
    // arrives.
    const Server::Feedback posted = Form();
    Platform::FeedbackForm::Post(UntilDestroyed(), posted, formUrl,
                                 [this, posted, holdsScreen](const std::string& failure) {
                                     // Cleared before anything else, because the PostFeedback call
                                     // further down would otherwise return at once.
                                     isPosting = false;
                                     if (holdsScreen && UI::BlockerHUD::Find()) UI::BlockerHUD::Instance().Hide();
                                     if (!failure.empty()) {
                                         Log::Warning("The feedback was not sent: {}", failure);
                                         return StartRetry();
                                     }
                                     // The player sent something newer during this post, so the
                                     // success is not recorded and the current feedback follows at
                                     // once. If rating 3 went out and 5 was stored meanwhile, a
                                     // second post carries the 5.
                                     if (posted.text != feedbackText || posted.rating != feedbackRating)
                                         return PostFeedback();
                                     WriteFlag(SENT_KEY, true);
                                     sentFeedback = true;
                                     retry.End();
                                     Log::Info("Upload feedback complete");
                                 });
}

Server::Feedback FeedbackManager::Form() const {
    return {.text = feedbackText,
            .rating = feedbackRating,
            .version = Host::Version(),
            .operatingSystem = os,
            .processor = processor,
            .memoryMegabytes = WholeNumber(memory),
            .graphicsInterface = graphicsAPI,
            .graphicsDevice = graphicsProcessor,
            .graphicsMemoryMegabytes = WholeNumber(graphicsMemory),
            .graphicsVendor = graphicsVendor,
            .model = phoneModel};
}

}  // namespace Tarnvale::Hollowmere

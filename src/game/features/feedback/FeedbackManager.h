#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/reactive/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Server {
struct Feedback;
}

namespace Tarnvale::Hollowmere {

// Where feedback goes: settings/feedbackSettings.json. An empty address is our own service.
struct FeedbackSettings {
    std::string formUrl;

    static FeedbackSettings& Current();
    void Fields(FieldList& f) { f("formUrl", formUrl); }
};

// Keeps what the player said of the game on this device, and sends it with the device's details until one post
// succeeds, also across restarts.
class FeedbackManager : public ComponentSingleton<FeedbackManager, WhenMissing::Throw> {
public:
    std::string formUrl;
    float repeatFeedbackDuration = 60;
    Link<BoolVariable> unlockFeedback;
    Link<DoubleVariable> feedbackBonusCoin;

    std::string feedbackText;
    int feedbackRating = -1;
    std::string os, processor, memory, graphicsAPI, graphicsProcessor, graphicsMemory, graphicsVendor, phoneModel;
    bool giveFeedback = false;
    bool sentFeedback = false;
    bool firstOffer = false;

    void Construct();
    void Initialize();

    // Replaces any feedback that waits to be sent. The first also pays the bonus that the dialog showed.
    void SendFeedback(std::string feedback, int rating);

    void OnEventRaised(bool unlocked);
    void GetUserSystemInformation();
    void TrySendFeedbackRepeat();
    // Only one post is under way at a time. The one that the player sends holds the screen; a retry does not.
    void PostFeedback(bool isSubmission = false);

    bool IsPosting() const { return isPosting; }
    bool IsRetrying() const { return retry.IsRunning(); }

private:
    Server::Feedback Form() const;
    void StartRetry();
    void PayBonus();

    Scope retry;
    bool isPosting = false;
};

}  // namespace Tarnvale::Hollowmere

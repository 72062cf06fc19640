#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/services/dispatch/ServiceCallback.h"
#include "platform/review/AppStore.h"

namespace Tarnvale::Tools {

// Opens the game's store page, or asks the store for its review flow. It outlives the scenes.
class RateUs : public Component {
public:
    using FailureCallback = Corvantis::Common::ServiceCallback<>;

    static RateUs& Instance();

    bool showLog = true;

    void ShowDirect() const;

    // Requests the review flow and launches it. Nothing tells whether the player rated; only a failure is reported.
    void ShowDialog(FailureCallback onFailed);

    // The same in single steps.
    void StoreReviewRequest(bool launchAfterRequest);
    void ManualStoreReviewRequest(FailureCallback onFailed);
    void ManualStoreReviewLaunch();

    void ShowLog(std::string_view message) const;

protected:
    virtual bool ShouldNotDestroyOnLoad() const { return true; }

private:
    void OnCreated() override;

    Routine RequestRoutine(bool launchAfterRequest);
    Routine LaunchRoutine(Platform::ReviewInfo info);
    void Fail(std::string_view step, Platform::ReviewError error);

    FailureCallback onFailed;
    std::optional<Platform::ReviewInfo> reviewInfo;
};

}  // namespace Tarnvale::Tools

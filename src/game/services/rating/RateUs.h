#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/services/OneShot.h"
#include "platform/review/AppStore.h"

namespace Tarnvale::Tools {

// Opens the game's store page, or asks the store for its review flow. It outlives the scenes.
class RateUs : public Component {
public:
    static RateUs& Instance();

    bool showLog = true;

    void ShowDirect() const;

    // Requests the review flow and launches it. Nothing tells whether the player rated; only a failure is reported.
    void ShowDialog(Lifetime owner, std::function<void()> onFailed);

    // The same in single steps.
    void StoreReviewRequest(bool launchAfterRequest);
    void ManualStoreReviewRequest(Lifetime owner, std::function<void()> onFailed);
    void ManualStoreReviewLaunch();

protected:
    virtual bool ShouldNotDestroyOnLoad() const { return true; }

private:
    void OnCreated() override;

    Routine RequestRoutine(bool launchAfterRequest);
    Routine LaunchRoutine(Platform::ReviewInfo info);
    void Fail(std::string_view step, Platform::ReviewError error);
    void ShowLog(std::string_view message) const;

    OneShot<> onFailed;
    std::optional<Platform::ReviewInfo> reviewInfo;
};

}  // namespace Tarnvale::Tools

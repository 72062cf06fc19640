/*
 * Runs the store's in-app review in two stages: a request that yields a `reviewInfo`, and a launch
 * that uses it up. Both stages are routines bound to the component's lifetime, and a failure in
 * either goes through `Fail` to the callback stored last. `ShowDirect` bypasses all this and opens
 * the store page.
 */
#include "game/services/rating/RateUs.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Tarnvale::Tools {

using Corvantis::Common::RegisteredInstance;
using Platform::AppStore;
using Platform::ReviewError;

RateUs& RateUs::Instance() {
    if (!RegisteredInstance<RateUs>()) {
        Log::Warning("Created a {} on demand; it survives scene loads.", TypeName<RateUs>());
    }
    return Corvantis::Common::FindOrCreateService<RateUs>("Tarnvale.Tools.RateUs (Singleton)");
}

void RateUs::OnCreated() {
    // An instance that is already registered keeps its place; a later one does not replace it.
    if (!RegisteredInstance<RateUs>()) RegisteredInstance<RateUs>() = *this;
    if (ShouldNotDestroyOnLoad()) World::Current().KeepAcrossScenes(GetObject());
}

void RateUs::ShowDirect() const {
    ShowLog("Show Direct Rate Us");
    AppStore::Current().OpenPage();
}

void RateUs::ShowDialog(FailureCallback failure) {
    ShowLog("Show Dialog Rate Us");
    // Stored before the routine starts, because `Fail` reads it from the member. A further call
    // replaces the callback of a request still under way.
    onFailed = std::move(failure);
    StoreReviewRequest(true);
}

void RateUs::StoreReviewRequest(bool launchAfterRequest) {
    StartRoutine(UntilDestroyed(), RequestRoutine(launchAfterRequest));
}

void RateUs::ManualStoreReviewRequest(FailureCallback failure) {
    onFailed = std::move(failure);
    StoreReviewRequest(false);
}

void RateUs::ManualStoreReviewLaunch() {
    if (!reviewInfo) return ShowLog("<color=red>Request has not been called or not yet finished</color>");
    // The routine gets its own copy, so it does not depend on the member that it resets.
    StartRoutine(UntilDestroyed(), LaunchRoutine(*reviewInfo));
}

Routine RateUs::RequestRoutine(bool launchAfterRequest) {
    ShowLog("Requesting rate us...");
    const Platform::ReviewOperation request = AppStore::Current().RequestReviewFlow();
    // The outcome is handled a frame later, so `onFailed` does not run inside the caller's own
    // call.
    co_await NextFrame{};
    if (request.error != ReviewError::NoError) co_return Fail("Request", request.error);

    ShowLog("<color=green>Request success... you can now launch rate us...</color>");
    // Must be set before the launch, which returns with only a log line when it is empty. Without
    // `launchAfterRequest` it waits here for `ManualStoreReviewLaunch`.
    reviewInfo = request.result;
    if (launchAfterRequest) ManualStoreReviewLaunch();
}

Routine RateUs::LaunchRoutine(Platform::ReviewInfo info) {
    ShowLog("Launching rate us...");
    const ReviewError error = AppStore::Current().LaunchReviewFlow(info).error;
    co_await NextFrame{};
    // An info serves one launch, whether that succeeds or fails; the next launch needs a new
    // request.
    reviewInfo.reset();
    if (error != ReviewError::NoError) co_return Fail("Launch", error);
    ShowLog("<color=green>Launch in-app review success</color>");
}

void RateUs::Fail(std::string_view step, ReviewError error) {
    ShowLog(fmt::format("<color=red>{} error: {}</color>", step, EnumName(error)));
    onFailed();
}

void RateUs::ShowLog(std::string_view message) const {
    if (showLog) Log::Info("<color=orange>[Rate Us]</color> {}", message);
}

}  // namespace Tarnvale::Tools

/*
 * Sends the player to the game's store page or its review by opening a link, with the address
 * built from the shipped settings. A review takes two steps: `RequestReviewFlow` checks the
 * listing and returns a handle, which `LaunchReviewFlow` then opens.
 */
#include "platform/review/AppStore.h"

#include "engine/assets/Content.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "platform/dialog/ServiceDialog.h"

namespace Tarnvale::Platform {

void StoreSettings::Fields(FieldList& f) {
    f("pageAddress", pageAddress);
    f("applicationId", applicationId);
}

AppStore& AppStore::Current() {
    return Slot<AppStore>();
}

AppStore::AppStore() : settings(Content::Shipped().LoadFile<StoreSettings>("settings/storeSettings.json")) {}

void AppStore::OpenPage() const {
    if (IsListed()) {
        Host::Current().OpenLink(PageAddress());
    } else {
        ServiceDialog::Open(NotListedTemplate);
    }
}

ReviewOperation AppStore::RequestReviewFlow() const {
    // `result` stays empty here, so callers must check `error` before they use it.
    if (!IsListed()) return {.error = ReviewError::NotListed};
    return {.result = ReviewInfo{PageAddress()}};
}

ReviewOperation AppStore::LaunchReviewFlow(const ReviewInfo& info) const {
    // The listing is not checked again, so the handle should come from a request that succeeded.
    Host::Current().OpenLink(info.address);
    return {};
}

}  // namespace Tarnvale::Platform

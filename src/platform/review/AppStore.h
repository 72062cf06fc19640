#pragma once

#include <optional>
#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Platform {

// Where the game is listed: settings/storeSettings.json. Without an application id it is in no store.
struct StoreSettings {
    std::string pageAddress = "market://details?id=";
    std::string applicationId;

    void Fields(FieldList& f);
};

enum class ReviewError { NoError, NotListed };
ENUM_NAMES(ReviewError, NoError, NotListed);

// The handle of a review that may be launched.
struct ReviewInfo {
    std::string address;
};

struct ReviewOperation {
    ReviewError error = ReviewError::NoError;
    std::optional<ReviewInfo> result;
};

// Stands in for a phone's app store: the game's page and its review both go to the desktop's opener.
class AppStore {
public:
    static constexpr const char* NotListedTemplate = "StoreNotice";

    static AppStore& Current();

    AppStore();

    StoreSettings settings;

    // Tells the player so when the game is in no store.
    void OpenPage() const;

    // A launch that succeeds does not tell whether the player left a review.
    ReviewOperation RequestReviewFlow() const;
    ReviewOperation LaunchReviewFlow(const ReviewInfo& info) const;

private:
    bool IsListed() const { return !settings.pageAddress.empty() && !settings.applicationId.empty(); }
    std::string PageAddress() const { return settings.pageAddress + settings.applicationId; }
};

}  // namespace Tarnvale::Platform

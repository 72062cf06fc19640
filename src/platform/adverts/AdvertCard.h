#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/dialog/ServiceDialog.h"

namespace Tarnvale::Platform {

// What plays in place of an advert. It counts down on real time, and closes as accepted when it was watched to its end.
class AdvertCard : public ServiceDialog {
public:
    static constexpr double Duration = 5;

    Link<Text> countdownText;
    Link<Image> progressBar;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void ShowRemaining();

    double remaining = Duration;
};

}  // namespace Tarnvale::Platform

#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// The publisher's own minimal use of the cross-promotion service, for a scene without a `CrossPromoteManager`.
class LUMOManager : public ComponentSingleton<LUMOManager> {
public:
    bool checkConsentOnStart = true;

    // The plug-in keeps the answer; nothing else follows from it.
    void CheckConsent();
    void ShowMoreGame();

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere

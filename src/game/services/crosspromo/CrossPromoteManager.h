#pragma once

#include <string>

#include "game/core/singletons/ComponentSingleton.h"
#include "game/services/OneShot.h"

namespace Tarnvale::Hollowmere {

// The address of the privacy page, which ships with the game as a template.
inline constexpr char PrivacyPage[] = "PrivacyPage";

// Asks for the player's consent, and shows the publisher's more-games page and its interstitials.
class CrossPromoteManager : public ComponentSingleton<CrossPromoteManager> {
public:
    // Whether an interstitial is due: five minutes after the start, and then every ten.
    bool readyStitial = false;

    // Answers at once when consent exists. A player who declines quits the game, and there is no answer.
    // The scene must hold a `MainThreadJobQueue`.
    void ShowConsent(Lifetime owner, std::function<void()> callback);

    void ShowMoreGames();

    // The callback, which may be empty, runs when the interstitial has closed; not when none was due or ready.
    void ShowInterstitialIfReady(Lifetime owner, std::function<void()> callback, const std::string& location);

    static void OnConnectLUMO(bool success);

private:
    void OnStarted() override;

    void ConsentApproved(bool isApproved);
    void ReadyInterstitial() { readyStitial = true; }
    void InterstitialClosed();
    static void CloseBlockerMenu();

    OneShot<> callback;
    OneShot<> onInterClosedCallback;
};

}  // namespace Tarnvale::Hollowmere

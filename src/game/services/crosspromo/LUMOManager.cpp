/*
 * Initialises and connects the cross-promotion agent when the component starts, then asks for
 * consent if that is switched on and none exists. Consent and more-games pages are opened with
 * empty callbacks, so their closing triggers nothing here.
 */
#include "game/services/crosspromo/LUMOManager.h"

#include "game/services/crosspromo/CrossPromoteManager.h"
#include "game/services/crosspromo/lumo/LUMOAgent.h"

namespace Tarnvale::Hollowmere {

using Corvantis::LUMO::LUMOAgent;

void LUMOManager::OnStarted() {
    LUMOAgent& agent = LUMOAgent::Instance();
    agent.initClient();
    agent.connect(UntilDestroyed(), CrossPromoteManager::OnConnectLUMO);
    if (checkConsentOnStart) CheckConsent();
}

void LUMOManager::CheckConsent() {
    LUMOAgent& agent = LUMOAgent::Instance();
    if (!agent.isConsentGiven()) agent.showConsent(PrivacyPage, UntilDestroyed(), {});
}

void LUMOManager::ShowMoreGame() {
    LUMOAgent::Instance().showMoreGame(UntilDestroyed(), {});
}

}  // namespace Tarnvale::Hollowmere

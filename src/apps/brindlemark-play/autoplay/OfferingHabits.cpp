#include "apps/brindlemark-play/autoplay/Habits.h"
#include "game/progression/rebuild/offering/OfferingMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

// Whoever leaves sooner than this after an offering leaves no kingdom to earn while they are away.
constexpr double SecondsToRebuild = 240;

}  // namespace

bool WantsToOffer(const Hand& hand) {
    const bool doublesProfit = Blackboard::Rebuild().rebuildCondition.Value() == RebuildCondition::Rebuildable;
    return doublesProfit && hand.secondsLeft >= SecondsToRebuild;
}

// A tutorial under way leads there itself, and may first ask for a touch.
bool VisitOfferingHall(Hand& hand) {
    if (!WantsToOffer(hand) || !Hand::IsUnlocked(Hand::Tab::OfferingTab)) return false;
    if (Blackboard::TutorialManager().HasActiveTutorial()) return false;
    if (!OfferingMenu::IsOpen()) return hand.Focus(Hand::Tab::OfferingTab);
    hand.Press(*OfferingMenu::Instance()->view->offeringButton);  // once the curtain has opened
    return true;
}

bool ConfirmOffering(Hand& hand) {
    if (!WantsToOffer(hand)) return false;
    if (OfferingPopupAdsMenu::IsOpen()) return hand.Press(*OfferingPopupAdsMenu::Instance()->view->skipButton);
    return OfferingPopupMenu::IsOpen() && hand.Press(*OfferingPopupMenu::Instance()->view->confirmOfferingButton);
}

}  // namespace Tarnvale::Play

/*
 * Plays the side features one step at a time, through two habits. FollowSideFeatures answers the
 * menu on top of the stack; VisitSideFeatures needs an empty stack and the home tab, and looks
 * there for something to catch, fight or open. Their helpers are chained with `||`, so the first
 * to return true ends the turn and false lets the next one try. Nothing is remembered here between
 * turns: each step is chosen from what the menus, views and managers show at that moment.
 */
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "apps/brindlemark-play/autoplay/Landmark.h"
#include "engine/scene/Object.h"
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/features/armyraid/ArmyAdsMenu.h"
#include "game/features/calendars/AngbaoMenu.h"
#include "game/features/calendars/CnyManager.h"
#include "game/features/calendars/CnyMenu.h"
#include "game/features/calendars/CnySideView.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/features/calendars/NewPlayerRewardMenu.h"
#include "game/features/calendars/NewPlayerRewardSideView.h"
#include "game/features/noads/views/NoAdsSideView.h"
#include "game/features/paperplane/Paperplane.h"
#include "game/features/paperplane/PaperplaneMenu.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/features/treasureship/LoadedChestMenu.h"
#include "game/features/treasureship/LoadedChestSideView.h"
#include "game/features/tribute/TributeMenus.h"
#include "game/features/weeklygems/WeeklyGemsMenu.h"
#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

template <class T>
T* Top() {
    // With no menu open Peek gives null, and a dynamic_cast of null is null, so the callers need
    // no check of their own. A menu of the right type that lies under another is not found.
    return dynamic_cast<T*>(MenuManager::Instance().menuStack.Peek());
}

// The first of the buttons below `root` that can be pressed, and is named so.
const Button* Named(const Object& root, std::string_view name) {
    for (const Button* button : root.FindAllBelow<Button>()) {
        if (button->GetObject().name == name && Hand::CanPress(*button)) return button;
    }
    return nullptr;
}

bool PressNamed(Hand& hand, const Object& root, std::string_view name) {
    const Button* button = Named(root, name);
    return button && hand.Press(*button);
}

// Today's page of a calendar, when it has one to claim.
bool ClaimCalendarDay(Hand& hand) {
    if (const auto* calendar = Top<NewPlayerRewardMenu>()) {
        // A slot can be empty, so it is tested before its button is read. When no cell can be
        // pressed the habit returns false, and the turn is free for others.
        for (const auto& cell : calendar->rewardSlot) {
            if (cell && Hand::CanPress(*cell->button)) return hand.Press(*cell->button);
        }
    }
    if (const auto* calendar = Top<CnyMenu>()) return PressNamed(hand, calendar->GetObject(), "button");
    // The `|| true` keeps the turn while the envelope is on top, even if its button cannot be
    // pressed yet. The calendar above gives the turn up in that case.
    if (auto* envelope = Top<AngbaoMenu>()) return PressNamed(hand, envelope->GetObject(), "button") || true;
    return false;
}

// Loads the ship to the full while it is at sea, and collects it when it is in.
bool WorkTheShip(Hand& hand) {
    // Nothing is pressed here, but true still ends the turn, so no other habit acts while the
    // feedback is on top.
    if (Top<LoadedChestFeedbackMenu>()) return true;
    const auto* ship = Top<LoadedChestMenu>();
    if (!ship) return false;
    // Claiming comes before watching: once the claim button can be pressed, no further advert is
    // started.
    if (Hand::CanPress(*ship->claimButton)) return hand.Press(*ship->claimButton);
    return hand.Press(*ship->watchButton);
}

bool FightWeasels(Hand& hand) {
    if (const auto* offer = Top<ArmyAdsMenu>()) return hand.Press(*offer->view->fightButton);
    const auto* fight = Top<ArmyAdsActionMenu>();
    // A tap that does not land still holds the turn, so the autoplayer does not turn to something
    // else in the middle of a fight.
    return fight && (hand.Press(*fight->view->tapButton) || true);
}

// Gifts that open by themselves, and planes. The advert is worth its five seconds for a golden plane's gems.
bool TakeOffers(Hand& hand) {
    if (const auto* tribute = Top<TributeClaimMenu>()) return hand.Press(*tribute->view->claimButton);
    if (const auto* gems = Top<WeeklyGemsClaimMenu>()) return hand.Press(*gems->view->claimButton);
    if (const auto* plane = Top<PaperplaneMenu>()) return hand.Press(*plane->view->claimButton);
    if (const auto* plane = Top<PaperplaneGoldenMenu>()) return hand.Press(*plane->view->claimWithAdsButton);
    return false;
}

bool IsIdle() {
    return !MenuManager::Instance().menuStack.Peek() && Hand::IsFocused(Hand::Tab::HomeTab);
}

bool CatchPlane(Hand& hand) {
    const Paperplane* plane = Landmark<Paperplane>();
    if (!plane || !plane->IsPlaneOut()) return false;
    const Button& flying = plane->IsGolden() ? *plane->goldenPlane : *plane->plane;
    const Rect rect = flying.GetObject().CanvasRect();
    // Both edges of the plane must be inside the canvas. On a canvas 1000 wide, a plane 100 wide
    // is pressed only with x between 0 and 900, both excluded; otherwise false leaves the turn to
    // the raid and the gifts.
    const bool inSight = rect.x > 0 && rect.x + rect.width < CanvasSize.x;
    return inSight && hand.Press(flying);
}

bool OpenSideGifts(Hand& hand) {
    const auto* calendar = Landmark<NewPlayerRewardSideView>();
    // Without the test of eligibility, a calendar with nothing to claim could be opened again on
    // every idle turn. A press that fails falls through to the next gift rather than ending the
    // search.
    if (calendar && calendar->content->IsActive() && NewPlayerRewardManager::Instance().isEligibleForClaim.Value() &&
        hand.Press(*calendar->button)) {
        return true;
    }
    const auto* lunar = Landmark<CnySideView>();
    if (lunar && lunar->content->IsActive() && CnyManager::Instance().isEligibleForClaim.Value() &&
        hand.Press(*lunar->button)) {
        return true;
    }
    // A badge is worth one look: the lesson plays, and the popup is closed unbought.
    const auto* noAds = Landmark<NoAdsSideView>();
    if (noAds && noAds->content->IsActive() && noAds->notif->IsActive() && hand.Press(*noAds->button)) return true;
    const auto* ship = Landmark<LoadedChestSideView>();
    if (!ship || !ship->content->IsActive()) return false;
    const LoadedChestManager& voyage = LoadedChestManager::Instance();
    // With nothing to claim, a TotalWatch() of 0 opens the ship and a 1 leaves it alone. Any
    // further loading is done by WorkTheShip while the menu stays open.
    const bool worthALook = voyage.isClaimable.Value() || voyage.TotalWatch() == 0;
    return worthALook && hand.Press(*ship->button);
}

bool AnswerRaid(Hand& hand) {
    const ArmyAdsController* raid = ArmyAdsController::Find();
    if (!raid || raid->State() != RaidState::Offered || !raid->content->IsActive()) return false;
    return PressNamed(hand, *raid->content, "fightButton");
}

}  // namespace

bool FollowSideFeatures(Hand& hand) {
    return ClaimCalendarDay(hand) || WorkTheShip(hand) || FightWeasels(hand) || TakeOffers(hand);
}

bool VisitSideFeatures(Hand& hand) {
    if (!IsIdle()) return false;
    // The plane goes first because it can be pressed only while it is in sight.
    return CatchPlane(hand) || AnswerRaid(hand) || OpenSideGifts(hand);
}

}  // namespace Tarnvale::Play

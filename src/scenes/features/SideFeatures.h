#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere {

// The managers of the side features, under the composition root, each beside its record's tracker: a relaunch
// destroys them with the root, so none outlives the save that it was loaded from.
void BuildSideFeatureManagers(Object& root);

namespace UI {

// The side buttons, each in a column of the map (see scenes/main/Hud.h).
void AddNewPlayerRewardButton(Object& column);
class FeedbackToastView;
FeedbackToastView& AddFeedbackToast(Object& column);
void AddNoAdsButton(Object& column);
class ShopMenu;
// The shop's carousel of special offers, and their badge on the shop's tab.
void AddSpecialOffers(ShopMenu& menu, Object& section);
void AddSpecialOfferBadge(Object& tab, Object& icon);
// On the map's foreground, beside the Apiary.
void AddNoAdsSign(Object& foreground);
void AddCnyButton(Object& column);
void AddTreasureShipButton(Object& column);
void AddTributeFlagButton(Object& column);
void AddWeeklyGemsButton(Object& column);

// The map objects, on the map's foreground.
void AddTreasureShipBerth(Object& foreground);
void AddTributeFlagPole(Object& foreground);
void AddArmyNotification(Object& foreground, Object& owner);  // with its controller under `owner`
// Over the map, under the bars.
void AddPaperPlane(Object& layer);

}  // namespace UI
}  // namespace Tarnvale::Hollowmere

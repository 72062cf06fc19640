#pragma once

#include "apps/brindlemark-play/autoplay/Hand.h"
#include "game/economy/upgrades/UpgradeCollection.h"

namespace Tarnvale::Play {

// Those of a collection that its page of the upgrade panel lists without scrolling; none while the page is locked.
Hollowmere::UpgradeList UpgradesOnOffer(const Hollowmere::UpgradeCollection& collection);

// The next tap on the way to buying one of them: the panel, its page, then quick-buy or the upgrade's own row.
bool BuyInPanel(Hand& hand, const Hollowmere::UpgradeConfig& upgrade);

}  // namespace Tarnvale::Play

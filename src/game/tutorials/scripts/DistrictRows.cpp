/*
 * Translates a row number into the live objects of the district table or the district itself, and
 * finds the coin counter, so that tutorial steps need not know how the HUD is laid out. The view
 * and the economy's district come from two separate lists with the same index, so both lists must
 * keep the same order. No result is cached.
 */
#include "game/tutorials/scripts/DistrictRows.h"

#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/views/DistrictHUD.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/TopUIView.h"
#include "game/root/Blackboard.h"
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere::DistrictRows {

UI::DistrictView& View(int row) {
    return *UI::DistrictHUD::Instance().table->items.at(row);
}

District& DistrictAt(int row) {
    return *Blackboard::DistrictManager().districts.at(row);
}

Object& Building(int row) {
    return View(row).building->GetObject();
}

Object& Item(int row) {
    return View(row).item->GetObject();
}

Object& BuyPanel(int row) {
    return View(row).buy->GetObject();
}

Object& BuyButton(int row) {
    return View(row).buyButton()->GetObject();
}

Object& CollectButton(int row) {
    return View(row).collectButton()->GetObject();
}

Object& UpgradeButton(int row) {
    return View(row).upgradeButton()->GetObject();
}

Object& MayorFigure(int row) {
    return View(row).mayor->GetObject();
}

Object& CoinCounter() {
    return *UI::MainMenuHUD::Instance().topUI->topUIView->coinsObject;
}

void BringIntoView(int row, const Lifetime& owner, std::function<void()> then) {
    constexpr float ScrollSeconds = 1;
    // The callback holds its own copy of `owner` and asks it only when the scroll ends, so a step
    // left during that second does not have its `then` run.
    UI::MapScrollingManager::Instance().CenterToDistrict(row, ScrollSeconds, [owner, then = std::move(then)] {
        if (!owner.IsOver()) then();
    });
}

}  // namespace Tarnvale::Hollowmere::DistrictRows

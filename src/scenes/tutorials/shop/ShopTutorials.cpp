/*
 * Puts together the lessons on the shop, the trader and the time warps, and registers them by
 * tutorial id. Builders name the stories to play, link the shared flags that the lesson works
 * with, and add the graph of steps last. The shop and time warp lessons link the same shop flag,
 * so they share its state.
 */
#include "engine/scene/Object.h"
#include "game/lessons/TutorialTemplates.h"
#include "game/tutorials/scripts/shop/TutorialShop.h"
#include "game/tutorials/scripts/shop/TutorialTimewarp.h"
#include "game/tutorials/scripts/shop/TutorialTrader.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildTutorialShop(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialShop>(root, JourneyEventName::TutorialShop);
    tutorial.sequenceBefore = "tutorial-shop-before";
    tutorial.sequenceAfter = "tutorial-shop-after";
    tutorial.unlockMenuShop = SharedAssets::Flag("unlockMenuShop");
    tutorial.unlockMonkeyWhisper = SharedAssets::Flag("unlockMonkeyWhisper");
    AddStepGraph<TutorialShop_01, TutorialShop_02, TutorialShop_03>(root);
}

void BuildTutorialTrader(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialTrader>(root, JourneyEventName::TutorialTrader);
    tutorial.sequences = {"tutorial-trader-before", "tutorial-trader-stall"};
    tutorial.unlockMenuTrader = SharedAssets::Flag("unlockMenuTrader");
    // Five steps make eight states, from `Tutorial_Ready` to `Tutorial_Exit`.
    AddStepGraph<TutorialTrader_01, TutorialTrader_02, TutorialTrader_03, TutorialTrader_04, TutorialTrader_05>(root);
}

void BuildTutorialTimewarp(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialTimewarp>(root, JourneyEventName::TutorialTimewarp);
    tutorial.sequences = {"tutorial-timewarp-before", "tutorial-timewarp-after"};
    // The same name as in BuildTutorialShop, and so the same flag; renaming it in one builder
    // alone would part the two lessons.
    tutorial.unlockMenuShop = SharedAssets::Flag("unlockMenuShop");
    AddStepGraph<TutorialTimewarp_01, TutorialTimewarp_02, TutorialTimewarp_03, TutorialTimewarp_04>(root);
}

}  // namespace

// When each starts is in the tutorial unlock list: the shop first, and the time warps before the first offering.
void RegisterShopTutorials() {
    TutorialTemplates::Register("Tutorial Shop", BuildTutorialShop);
    TutorialTemplates::Register("Tutorial Trader", BuildTutorialTrader);
    TutorialTemplates::Register("Tutorial Timewarp", BuildTutorialTimewarp);
}

}  // namespace Tarnvale::Hollowmere::UI

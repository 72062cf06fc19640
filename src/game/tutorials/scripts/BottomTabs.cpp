/*
 * Finds the tab bar afresh through the main menu HUD on each call and keeps no pointer to it, so
 * the HUD must exist before either function runs.
 */
#include "game/tutorials/scripts/BottomTabs.h"

#include "game/hud/MainMenuHUD.h"
#include "game/hud/bottom/BottomUIView.h"
#include "game/ui/tabs/TabbedSelectionView.h"

namespace Tarnvale::Hollowmere::BottomTabs {
namespace {

UI::TabbedSelectionView& Bar() {
    return *UI::MainMenuHUD::Instance().bottomUI->view->tabbedSelectionView;
}

}  // namespace

Object& TabObject(Tab tab) {
    return Bar().items.at(tab)->button->GetObject();
}

void Open(Tab tab) {
    Bar().OnItemClicked(tab);
}

}  // namespace Tarnvale::Hollowmere::BottomTabs

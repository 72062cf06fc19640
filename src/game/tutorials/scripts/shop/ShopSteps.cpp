/*
 * Building blocks for tutorials that lead into the shop: one points at the shop tab until the shop
 * opens, one lifts a shop entry over black together with the shop's top and dialogue, and one uses
 * that lift to have the free timewarp claimed. What is raised is taken down by the matching Lower,
 * and the calling step hands in its lifetime and what to do next. The claim can go round more than
 * once: highlight, click, lower, and highlight again when an error popup closes with the claim
 * still open.
 */
#include "game/tutorials/scripts/shop/ShopSteps.h"

#include "engine/tween/Tween.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/ShopMenu.h"
#include "game/lessons/presentation/FingerPointer.h"
#include "game/lessons/presentation/TutorialRenderer.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/scripts/BottomTabs.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/effects/SpeechBubble.h"
#include "game/ui/popups/GeneralErrorMenu.h"

namespace Tarnvale::Hollowmere::ShopSteps {
namespace {

using UI::ShopMenu;

constexpr int OnTop = 10;
constexpr int AboveAll = 99;
constexpr float ScrollSeconds = 0.5f;

// Glides the list until the object is in sight.
void GlideTo(ScrollView& list, Object& object, const Lifetime& owner) {
    // The target position is found by jumping there, reading it and jumping back before the tween
    // starts. From 1.0 to an entry at 0.3, the list is set to 0.3, returned to 1.0, and then
    // glides down over half a second.
    const float from = list.NormalizedPosition();
    list.ScrollIntoView(object);
    const float to = list.NormalizedPosition();
    list.SetNormalizedPosition(from);
    TweenTo([&list] { return list.NormalizedPosition(); }, [&list](float at) { list.SetNormalizedPosition(at); }, to,
            ScrollSeconds)
        .Eased(Ease::InOutQuad)
        .Start(owner);
}

}  // namespace

// The shop must be open. Dragging is barred so that the lifted entry cannot be pulled away from
// where the player is shown it.
void ShopLift::Raise(Object& shown, int entryOrder) {
    UI::ShopView& view = *ShopMenu::Instance()->view;
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    top = TutorialRenderer::Add(*view.top);
    dialogue = TutorialRenderer::Add(*view.dialogue, AboveAll);
    entry = TutorialRenderer::Add(shown, entryOrder);
    view.scrollRect->SetDraggable(false);
    // The bubble is held for the life of the shop and not of the step, so it is Lower that has to
    // let go of it.
    UI::HoldBubble(*view.dialogue, ShopMenu::BubbleTween, ShopMenu::Instance()->UntilDestroyed());
}

void ShopLift::Lower() {
    UI::BlockerHUD::Instance().Hide();
    TutorialRenderer::Remove(top);
    TutorialRenderer::Remove(dialogue);
    TutorialRenderer::Remove(entry);
    // The shop can be gone by now. The blocker and the lifted parts are taken down regardless, but
    // the list and the bubble went with it.
    if (ShopMenu* shop = ShopMenu::Instance()) {
        shop->view->scrollRect->SetDraggable(true);
        UI::LetGoOfBubble(*shop->view->dialogue, ShopMenu::BubbleTween, shop->UntilDestroyed());
    }
}

void ShopTab::Raise(Lifetime untilLeft, std::function<void()> onOpened) {
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    Object& shopTab = BottomTabs::TabObject(BottomTabs::Shop);
    tab = TutorialRenderer::Add(shopTab, OnTop);
    FingerPointer::Instance().Place(shopTab, true);  // from above: the bar is at the bottom
    // Calls onOpened at every opening until Lower, or the end of untilLeft, stops the waiting.
    ShopMenu::OnOpen().Subscribe(waiting.Begin(untilLeft), std::move(onOpened));
}

void ShopTab::Lower() {
    waiting.End();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(tab);
    UI::BlockerHUD::Instance().Hide();
}

void FreeTimewarpClaim::Raise(Lifetime newUntilLeft, Stream<> awaited, std::function<void()> onDone) {
    untilLeft = std::move(newUntilLeft);
    if (!CanClaim()) return onDone();
    done = std::move(onDone);
    // The awaited stream ends the step, not the click: a press only lowers the highlight, as the
    // claim may still fail to pay.
    awaited.Subscribe(untilLeft, [this] { done(); });
    // After an advert that paid nothing the claim is offered again, unless the player has left the shop meanwhile:
    // then there is nothing left to point at, and the step is over.
    UI::GeneralErrorMenu::OnClosed().Subscribe(untilLeft, [this] {
        // While clicks is running the highlight is still up, so the popup that closed followed no
        // press on it. A claim that is no longer open is left to the awaited stream.
        if (clicks.IsRunning() || !Blackboard::Login().freeTimeWarpClaimable.Value()) return;
        if (CanClaim()) return Highlight();
        done();
    });
    Highlight();
}

// Highlight relies on a yes from here just before it is called, as it uses the shop and the entry
// without testing them.
bool FreeTimewarpClaim::CanClaim() {
    ShopMenu* shop = ShopMenu::Instance();
    const UI::FreeTimewarp* entry = shop ? shop->GetObject().FindBelow<UI::FreeTimewarp>(Object::Search::All) : nullptr;
    return entry && entry->claimTimeWarpButton->GetObject().IsLive() &&
           Blackboard::Login().freeTimeWarpClaimable.Value();
}

void FreeTimewarpClaim::Highlight() {
    ShopMenu& shop = *ShopMenu::Instance();
    UI::FreeTimewarp& entry = *shop.GetObject().FindBelow<UI::FreeTimewarp>(Object::Search::All);
    lift.Raise(entry.GetObject(), OnTop);
    GlideTo(*shop.view->scrollRect, entry.GetObject(), untilLeft);
    FingerPointer::Instance().Place(entry.claimTimeWarpButton->GetObject());
    // From here until Lower, clicks counts as running, which is how the error handler tells a
    // standing highlight from a pressed one.
    entry.claimTimeWarpButton->OnClick().Subscribe(clicks.Begin(untilLeft), [this] { Lower(); });
}

void FreeTimewarpClaim::Lower() {
    clicks.End();
    FingerPointer::Instance().Reset();
    lift.Lower();
}

}  // namespace Tarnvale::Hollowmere::ShopSteps

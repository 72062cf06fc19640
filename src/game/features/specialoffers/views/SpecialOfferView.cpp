/*
 * Keeps the carousel's pages in step with the offers' shown flags. OnStarted listens to each
 * offer; a change adds or removes that offer's card, then rebuilds the page markers and hides the
 * carousel if no page is left. OnUpdate counts the time since the last page change and turns the
 * page by itself. The manager must have built its offers before this view starts, as the list is
 * walked only once.
 */
#include "game/features/specialoffers/views/SpecialOfferView.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/specialoffers/views/SpecialOfferItemView.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The arrows nod towards where they lead.
void Nod(Button& arrow, float to) {
    MoveXTo(arrow.GetObject(), to, 0.5f).Eased(Ease::Linear).Loops(Endless, Loop::Yoyo).Start(arrow.UntilDestroyed());
}

}  // namespace

void SpecialOfferView::OnStarted() {
    for (const Ref<SpecialOffer>& offer : SpecialOfferManager::Instance().specialOffers) {
        offer->state->shown.Subscribe(
            UntilDestroyed(), [this, offer](bool shown) { AddOrRemoveChildItem(shown, offer->data->id, *offer); });
    }
    // Whoever turned the page last, the next slide waits its full time.
    scrollSnap->CurrentPage().Subscribe(UntilDestroyed(), [this] { sinceSlide = 0; });
    Nod(*rightArrow, rightArrow->GetObject().position.x - 25);
    Nod(*leftArrow, leftArrow->GetObject().position.x + 25);
}

void SpecialOfferView::AddOrRemoveChildItem(bool shown, const std::string& id, SpecialOffer& offer) {
    if (shown) {
        AddChildItem(id, offer);
    } else {
        RemoveChildItem(id);
    }
    // Both read PageCount, so they must follow the change to the pages.
    InitToggles();
    CheckIfEmpty();
}

void SpecialOfferView::AddChildItem(const std::string& id, SpecialOffer& offer) {
    Object& card = Templates::Create(itemView, *itemParent);
    card.name = id;
    auto& view = card.Get<SpecialOfferItemView>();
    view.id = id;
    view.Initialize(offer);
    scrollSnap->AddPage(card);
}

void SpecialOfferView::RemoveChildItem(const std::string& id) {
    // Counts only live, active children, to match the carousel's page numbers: with a doomed child
    // ahead of cards A and B, B is page 1 and not 2.
    int page = 0;
    for (const auto& child : itemParent->Children()) {
        if (child->IsDoomed() || !child->IsActive()) continue;
        const auto* card = child->Find<SpecialOfferItemView>();
        if (card && card->id == id) return scrollSnap->RemovePage(page);
        ++page;
    }
}

void SpecialOfferView::InitToggles() {
    toggleParent->DestroyChildren();
    for (int page = 0; page < scrollSnap->PageCount(); ++page) Templates::Create(itemToggle, *toggleParent);
    scrollSnap->FollowMarkers();
}

void SpecialOfferView::CheckIfEmpty() {
    scrollSnap->GetObject().SetActive(scrollSnap->PageCount() > 0);
}

void SpecialOfferView::AutoSlide() {
    const int next = scrollSnap->CurrentPage().Value() + 1;
    // With three pages, page 2 gives next = 3, which is no page, so it goes to 0.
    scrollSnap->GoToPage(next < scrollSnap->PageCount() ? next : 0);
}

void SpecialOfferView::OnUpdate() {
    if (scrollSnap->PageCount() < 2 || scrollSnap->IsDragged()) {
        // Letting go of the carousel thus starts a full wait again.
        sinceSlide = 0;
        return;
    }
    sinceSlide += Frame::Delta(Clock::Real);
    if (sinceSlide < autoSlideDuration) return;
    sinceSlide = 0;
    AutoSlide();
}

}  // namespace Tarnvale::Hollowmere::UI

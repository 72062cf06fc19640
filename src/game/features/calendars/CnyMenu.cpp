/*
 * Draws the lunar-new-year calendar and its intro, and passes a tap on today's cell to the
 * manager. At each opening the view creates the cells it lacks, refreshes the eligibility and sets
 * up every day as claimed, current or still ahead. Cells are reused between openings, so each goes
 * back to its first look before a new one is put on.
 */
#include "game/features/calendars/CnyMenu.h"

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/features/calendars/CnyManager.h"

namespace Tarnvale::Hollowmere::UI {

void CnyIntroMenu::CloseMenu() {
    Menu::CloseMenu();
    // A refused close leaves the intro open, and then the calendar must not open yet.
    if (!IsOpen() && !CnyMenu::IsOpen()) CnyMenu::Open();
}

void CnyItemView::Reset() {
    Object& box = *container;
    // Kept once, at the first call, before Completed or Current has changed anything. Taken at a
    // later opening, it would keep the changed colours and size as the original ones.
    if (!look) look = Look{background->GetSprite(), titleText->color, descText->color, box.size, box.position};
    background->SetSprite(look->background);
    background->GetObject().SetActive(true);
    titleText->color = look->titleColor;
    descText->color = look->descColor;
    box.size = look->containerSize;
    box.position = look->containerPosition;
    completeIcon->SetActive(false);
    rewardCompleteLayer->SetActive(false);
    blueActiveBackground->SetActive(false);
}

void CnyItemView::Initialize(const CnyRewardData& data, int day, bool active) {
    Reset();
    icon->SetSprite(Sprite::Load(data.reward.icon));
    rewardText->SetText(FormatText("{0}", {CurrencyUtility::ToAnnotated(data.reward.amount)}));
    if (data.reward.type == GameRewardType::AdsSkipTicket) smallIcon->SetSprite(adsSkipIcon);
    if (data.reward.type == GameRewardType::TimeWarp) smallIcon->SetSprite(timeIcon);
    smallIcon->GetObject().SetActive(data.reward.type == GameRewardType::AdsSkipTicket ||
                                     data.reward.type == GameRewardType::TimeWarp);
    titleText->SetText(Translate("Day {0}", day));
    descText->SetText(FormatText("{0}", {Translate(data.title)}));
    // Only today's claimable cell has its button, so the other days cannot be tapped.
    button->GetObject().SetActive(active);
}

void CnyItemView::Completed() {
    background->SetSprite(lockedBackground);
    completeIcon->SetActive(true);
    rewardCompleteLayer->SetActive(true);
}

// Wider to the left, narrower to the right, than the other days.
void CnyItemView::Current() {
    background->GetObject().SetActive(false);
    blueActiveBackground->SetActive(true);
    container->Place(Anchor::Whole, {-50, 0}, {-200, 0});
    titleText->color = Colors::White;
    descText->color = Colors::White;
}

void CnyItemView::PlayStory() {
    CnyMenu::Close();
    // The manager runs the story and the envelope, so they go on after this popup is closed. It
    // also checks the day again, since the cells show the state at opening.
    CnyManager::Instance().Claim();
}

void CnyView::SpawnItems() {
    const auto& rewards = CnyManager::Rewards();
    // Later openings find the cells already there and add only what a longer list needs.
    while (items.size() < rewards.size()) {
        Object& cell = Templates::Create(itemViewTemplate, *itemsParent);
        cell.name = FormatText("day{0}", {items.size() + 1});
        items.emplace_back(cell.Get<CnyItemView>());
    }
    CnyManager& manager = CnyManager::Instance();
    manager.CheckIfEligible();
    const int claimed = manager.TotalClaimed();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int day = static_cast<int>(i);
        // With 3 days claimed and a gift due, indices 0 to 2 are completed and index 3 is current,
        // shown as day 4. Once that gift is taken the count is 4, but no cell is current until the
        // next day.
        const bool active = day == claimed && manager.isEligibleForClaim.Value();
        items[i]->Initialize(rewards[i], day + 1, active);
        if (day < claimed) items[i]->Completed();
        if (active) items[i]->Current();
    }
}

void CnyMenu::OnEnabled() {
    view->SpawnItems();
    view->closeButton->OnClick().Subscribe(UntilDisabled(), Close);
}

}  // namespace Tarnvale::Hollowmere::UI

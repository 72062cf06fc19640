/*
 * Rolls the confirmation open and shut by changing the mask's height and position together, while
 * the background fades. Initialize fills in the figures and leaves the view off; SetActiveView
 * then opens or closes it, and adds advice when waiting would be better.
 */
#include "game/progression/rebuild/older/RebuildConfirmMenu.h"

#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "game/lessons/presentation/TutorialPanels.h"
#include "game/progression/rebuild/offering/ToPercent.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The width is the same 0 as in the rolled-up size, so only the height changes.
constexpr Vec2 ExpandedSize{0, 1064};
constexpr float UnrollSeconds = 0.3f;

}  // namespace

void RebuildConfirmView::OnEnabled() {
    ExpandConfirmation(false, true);
    showTutorial->OnClick().Subscribe(UntilDisabled(), [] { TutorialRebuildMenu::Open(); });
}

void RebuildConfirmView::Initialize(Rebuild& rebuild) {
    this->rebuild = rebuild;
    SetActive(false);
    isViewExpanded = false;
    newHeirloomText->SetText(CurrencyUtility::ToAnnotated(rebuild.HeirloomToReceive()));
    profitIncreaseText->SetText(ToPercent(rebuild.ProspectiveProfitBonus()));
}

void RebuildConfirmView::SetActiveView(bool active) {
    // Needed for closing too, so that the fade and the roll can be seen. It comes before
    // ExpandConfirmation because enabling the view snaps the mask shut.
    SetActive(true);
    blackBg->takesTaps = active;
    FadeTo(*blackBg, active ? 1 : 0, UnrollSeconds).Start(fading.Begin(UntilDisabled()));
    ExpandConfirmation(active, false);

    // With WaitLater, opening shows the advice and closing hides it. Under the other conditions
    // the dialogue is left as it was.
    if (rebuild->rebuildCondition.Value() != RebuildCondition::WaitLater) return;
    if (!active) return dialogTop->Hide();
    dialogTop->Show(Translate("Tooltip/wait_later"), Translate("Tooltip/wait_later_alt"), {});
}

void RebuildConfirmView::ExpandConfirmation(bool expand, bool immediately) {
    // Set when the movement starts and not when it ends, so a back press during the unrolling
    // already finds it open.
    isViewExpanded = expand;
    const Vec2 size = expand ? ExpandedSize : Vec2{};
    const float y = (expand ? expandedPos : shrinkedPos)->position.y;
    // Begun even for an immediate change, which has no tween of its own: an unroll still under way
    // would go on moving the mask.
    const Lifetime untilReplaced = unrolling.Begin(UntilDisabled());
    if (immediately) {
        mask->size = size;
        mask->position.y = y;
        return;
    }
    Sequence().Append(ResizeTo(*mask, size, UnrollSeconds)).Join(MoveYTo(*mask, y, UnrollSeconds)).Start(untilReplaced);
}

}  // namespace Tarnvale::Hollowmere::UI

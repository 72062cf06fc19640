/*
 * Keeps the record of slotted and owned crests and derives the speed, profit and heirloom
 * modifiers from it. Construct and then Initialize must run first, since every lookup goes through
 * the state that Initialize fetches. UseCrest, RemoveAll and AddToInventory each change the record
 * and then announce it, which recomputes the modifiers and tells the listeners.
 */
#include "game/economy/crests/CrestManager.h"

#include <algorithm>

#include "game/core/Heirlooms.h"
#include "game/core/events/GameEvents.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/crests/CrestState.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void CrestManager::Construct(AppState& appState) {
    this->appState = appState;
}

void CrestManager::Initialize() {
    state = appState->crestState;
    ReapplyEffects();
}

const Crest* CrestManager::Slotted(CrestCategory category) const {
    return Crest::Find(SlotOf(category));
}

void CrestManager::SetSlot(CrestCategory category, const Crest* crest) {
    SlotOf(category) = crest ? crest->Id : "";
}

// Returns a reference into the saved state, so Slotted reads and SetSlot writes the same string. A
// category other than Sigil or Emblem lands in the frame slot.
std::string& CrestManager::SlotOf(CrestCategory category) const {
    if (category == CrestCategory::Sigil) return state->sigilSlot;
    return category == CrestCategory::Emblem ? state->emblemSlot : state->frameSlot;
}

bool CrestManager::IsSet() const {
    const Crest* sigil = SigilSlot();
    const Crest* emblem = EmblemSlot();
    const Crest* frame = FrameSlot();
    return sigil && emblem && frame && sigil->sets == emblem->sets && sigil->sets == frame->sets;
}

int CrestManager::GetCrestLevel(const Crest& crest) const {
    // Whole division drops the remainder: with countPerLevel at 20, 19 copies give level 0 and 45
    // give level 2.
    return static_cast<int>(std::ranges::count(state->crestInventory, crest.Id)) / countPerLevel;
}

void CrestManager::UseCrest(const Crest& crest) {
    SetSlot(crest.category, &crest);
    AnnounceChange();
}

void CrestManager::RemoveAll() {
    // Clears through SetSlot, not UseCrest, so the listeners hear of one change after all slots
    // are empty.
    for (CrestCategory category : EnumValues<CrestCategory>()) SetSlot(category, nullptr);
    AnnounceChange();
}

void CrestManager::AddToInventory(const Crest& crest) {
    state->crestInventory.push_back(crest.Id);
    AnnounceChange();
}

void CrestManager::EmptyInventory() {
    state->crestInventory.clear();
}

void CrestManager::ReapplyEffects() {
    // Starts again from neutral values, 0 for the sum and 1 for the products. Otherwise each call
    // would stack the same crests once more.
    heirloomModifier = 0;
    speedModifier = 1;
    profitModifier = 1;
    for (CrestCategory category : EnumValues<CrestCategory>()) {
        if (const Crest* crest = Slotted(category)) ApplyEffect(*crest);
    }
    Blackboard::Global().SetCrestHeirloomPRofit(Blackboard::Heirlooms().freeHeirloom().Value() * heirloomModifier);
}

// The base effect decides the kind, also when the set effect gives the value.
void CrestManager::ApplyEffect(const Crest& crest) {
    const CrestSet& set = *CrestSet::Find(crest.sets);
    const CrestEffect& effect = IsSet() ? set.setEffect : set.baseEffect;
    // With a modifier of 1.5, a level modifier of 0.1 and a crest at level 2, the value is 1.7.
    const float value = effect.modifier + set.levelEffectModifier * static_cast<float>(GetCrestLevel(crest));
    switch (set.baseEffect.effectType) {
        case BenefitType::Profit: profitModifier *= value; break;
        case BenefitType::Speed: speedModifier *= value; break;
        case BenefitType::Legacy: heirloomModifier += value; break;
        default: break;
    }
}

void CrestManager::AnnounceChange() {
    // The modifiers must be fresh before the event goes out, because districts read them while
    // handling it.
    ReapplyEffects();
    GameEvents::Get().CrestChanged.Emit();
}

}  // namespace Tarnvale::Hollowmere

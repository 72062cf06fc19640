#pragma once

#include "game/core/singletons/ComponentSingleton.h"
#include "game/economy/crests/Crest.h"

namespace Tarnvale::Hollowmere {

class AppState;
struct CrestState;

// Turns the crests in the three slots into factors on the speed and the profit of every district.
class CrestManager : public ComponentSingleton<CrestManager, WhenMissing::Throw> {
public:
    int countPerLevel = 20;
    float speedModifier = 1;
    float profitModifier = 1;
    double heirloomModifier = 0;  // profit bonus for each free heirloom

    void Construct(AppState& appState);
    void Initialize();

    // Null for an empty slot. Setting a slot this way changes only the record.
    const Crest* Slotted(CrestCategory category) const;
    void SetSlot(CrestCategory category, const Crest* crest);
    const Crest* SigilSlot() const { return Slotted(CrestCategory::Sigil); }
    const Crest* EmblemSlot() const { return Slotted(CrestCategory::Emblem); }
    const Crest* FrameSlot() const { return Slotted(CrestCategory::Frame); }

    // Whether all three slots hold crests of one set.
    bool IsSet() const;
    int GetCrestLevel(const Crest& crest) const;

    void UseCrest(const Crest& crest);
    void RemoveAll();
    void AddToInventory(const Crest& crest);
    // Changes only the record.
    void EmptyInventory();

    void ReapplyEffects();

private:
    std::string& SlotOf(CrestCategory category) const;
    void ApplyEffect(const Crest& crest);
    void AnnounceChange();

    Ref<AppState> appState;
    Ref<CrestState> state;
};

}  // namespace Tarnvale::Hollowmere

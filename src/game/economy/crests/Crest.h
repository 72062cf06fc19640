#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "game/economy/benefits/BenefitConfig.h"

namespace Tarnvale::Hollowmere {

// The slot that a crest fits.
enum class CrestCategory { Sigil, Emblem, Frame };
ENUM_NAMES(CrestCategory, Sigil, Emblem, Frame);

// Only Profit, Speed and Legacy act.
struct CrestEffect {
    BenefitType effectType = BenefitType::Profit;
    float modifier = 0;

    void Fields(FieldList& f);
};

// What the crests of one family do.
struct CrestSet {
    std::string Id;
    std::string displayName;
    CrestEffect baseEffect;
    CrestEffect setEffect;  // its modifier holds instead while all three slots hold crests of this set
    float levelEffectModifier = 0;

    // Null when there is none.
    static const CrestSet* Find(std::string_view id);

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

// A collectible emblem. Saves and loot boxes refer to it by its id.
struct Crest {
    std::string Id;
    std::string displayName;
    CrestCategory category = CrestCategory::Sigil;
    std::string sets;  // the id of its set

    // Null when there is none.
    static const Crest* Find(std::string_view id);

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere

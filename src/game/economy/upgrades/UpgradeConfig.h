#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/core/wallet/Transaction.h"
#include "game/economy/benefits/BenefitConfig.h"

namespace Tarnvale::Hollowmere {

// An upgrade that is bought once per rebuild and grants one benefit. Ids are unique over all three kinds.
struct UpgradeConfig {
    std::string Id;
    double costBase = 0;
    double costExponent = 0;
    TransactionType transactionType = TransactionType::None;
    std::string benefitTarget;  // also the key of the upgrade's name
    BenefitType benefitType = BenefitType::Profit;
    float benefitModifier = 0;
    float targetCount = 0;  // the ordinal after the name

    const std::string& dataID() const { return Id; }
    BenefitConfig benefit() const { return {benefitTarget, benefitType, benefitModifier}; }
    double UpgradeCost() const;
    TransactionType CostType() const { return transactionType; }
    std::string ToString() const;

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;

private:
    // Asked for at every change of the balance, so worked out only once.
    mutable double upgradeCost = -1;
};

struct RenovationConfig : UpgradeConfig {};
struct MayorConfig : UpgradeConfig {};
struct HeirloomUpgradeConfig : UpgradeConfig {};

// The rows themselves belong to `Configurations`.
using UpgradeList = std::vector<const UpgradeConfig*>;

}  // namespace Tarnvale::Hollowmere

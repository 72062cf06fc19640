#pragma once

#include "engine/scene/Component.h"
#include "game/economy/benefits/BenefitConfig.h"

namespace Tarnvale::Hollowmere {

class District;
class DistrictManager;
class Heirlooms;

// The one place where benefits take effect. None is saved: their sources give them again at every start.
class BenefitManager : public Component {
public:
    void Construct(DistrictManager& districtManager, Heirlooms& rebuild);
    void Initialize() {}

    void GiveBenefit(const BenefitConfig& benefit);
    void GiveBenefitAllDistrict(BenefitType type, float amount);
    void GiveBenefitToDistrict(District& district, BenefitType type, float amount);
    void GiveCurrency(BenefitType type, float amount);
    void GiveHeirloomBenefit(float amount);

    void SubtractBenefitAllDistrict(BenefitType type, float amount);
    void SubtractBenefitToDistrict(District& district, BenefitType type, float amount);

private:
    Ref<DistrictManager> districtManager;
    Ref<Heirlooms> rebuild;
};

}  // namespace Tarnvale::Hollowmere

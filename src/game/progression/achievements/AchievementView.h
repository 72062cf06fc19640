#pragma once

#include "engine/animation/Particles.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/achievements/AchievementItemView.h"

namespace Tarnvale::Hollowmere::UI {

// The achievement page of the profile: those nearest to their target come first.
class AchievementView : public Component {
public:
    Link<ScrollView> scrollRect;
    Link<Text> gemText;
    std::string itemView;  // the template of a row
    Link<Object> parent;
    Link<Particles> particle;
    Link<Button> quickClaimButton;

    static void Pay(int gems);
    void SpawnParticle(const Object& point);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void Sort();
    void ClaimAll();

    std::vector<Ref<AchievementItemView>> items;  // in the order of the configuration
};

}  // namespace Tarnvale::Hollowmere::UI

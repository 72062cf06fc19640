/*
 * Declares a menu whose rows are spawned by code, while the links point to the fixed parts around
 * them.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Lists every milestone of one district.
class DistrictMilestoneDetailMenu : public Menu<DistrictMilestoneDetailMenu> {
public:
    Link<Image> icon;
    Link<Text> title;
    std::string detailTemplate;
    // Holds the spawned rows and nothing that must last, since DestroyAllChildren empties it.
    Link<Object> detailsParent;
    Link<Button> closeButton;
    Link<ScrollView> scroll;

    // Replaces the rows, so it can be called again for another district.
    void Initialize(const District& district);

private:
    void OnEnabled() override;
    void DestroyAllChildren() { detailsParent->DestroyChildren(); }
    void SpawnDetails(const District& district);
};

}  // namespace Tarnvale::Hollowmere::UI

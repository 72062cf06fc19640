#pragma once

#include "engine/ui/Button.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// A page that a sequence shows until its button is tapped.
class ChapterIntro : public Menu<ChapterIntro> {
public:
    Link<Button> nextButton;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI

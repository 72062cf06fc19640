/*
 * A popup that fades in and whose stream finishes when its button closes it; the base menu finds
 * that button by the member name `nextButton`.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/progression/castles/NewCastleMenu.h"

namespace Tarnvale::Hollowmere::UI {

class NewCastleInfoView : public Component {
public:
    Link<Button> nextButton;
    Link<Object> canvasGroup;

    void Initialize() {
        // Reset at each opening, because the previous fade left it at 1.
        canvasGroup->alpha = 0;
        FadeTo(*canvasGroup, 1, 0.5f).Start(UntilDisabled());
    }
};

// Announces that the castle is about to change.
class NewCastleInfoMenu : public NewCastleMenu<NewCastleInfoMenu, NewCastleInfoView> {
public:
    static Stream<> OpenMenu() { return Present(); }
};

}  // namespace Tarnvale::Hollowmere::UI

#pragma once

#include "engine/audio/SoundName.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/ui/menus/MenuStack.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// Stacks the open menus of a scene, and turns the back key into a step back or into the question whether to quit.
class MenuManager : public ComponentSingleton<MenuManager, WhenMissing::Throw> {
public:
    MenuStack menuStack;
    bool isBackButtonEnabled = true;  // off while an input blocker is shown
    SoundName openMenuSfx;
    SoundName closeMenuSfx;
    Link<GameEvent> onMenuInitialized;
    Reactive<bool> hasMenu;

    Stream<> OnStackEmpty() const { return onStackEmpty; }

    // The name of the template of a menu class. Throws when there is none.
    static std::string GetTemplate(const std::type_info& type);
    BaseMenu& CreateInstance(const std::type_info& type);
    Object& GetParent(const BaseMenu& menu) const { return menuStack.GetParent(menu.placement); }

    void OpenMenu(BaseMenu& menu);
    // Answers whether it closed: only the top menu does.
    bool CloseMenu(BaseMenu& menu);
    void CloseTopMenu();
    // Only hides them: the menus' own closing steps do not run.
    void CloseAllMenus();
    // For a menu that is being destroyed.
    void Forget(const BaseMenu& menu);

    void SendBackButtonMessage();

    // The main screen is ready, so the back key may offer to quit.
    void Initialize() { initialized = true; }

private:
    void RegisterInstance() override { menuStack.Construct(); }
    bool ShouldNotDestroyOnLoad() const override { return false; }
    void OnEnabled() override;

    void AnnounceIfEmpty();
    void OfferToQuit();

    Subject<> onStackEmpty;
    Lifetime quitQuestion;
    bool initialized = false;
};

}  // namespace Tarnvale::Hollowmere::UI

/*
 * Builds menus from their templates, opens and closes them on `menuStack`, and decides what the
 * back key does. A menu's `Push` and `Pop` lead to `OpenMenu` and `CloseMenu`. Each path that may
 * empty the stack for good ends in `AnnounceIfEmpty`, which tells the listeners and clears
 * `hasMenu`; `CloseTopMenu` by itself does not. The back key goes to the top menu first, then to
 * the quit question.
 */
#include "game/ui/menus/MenuManager.h"

#include "engine/scene/Templates.h"
#include "engine/text/Localization.h"
#include "engine/ui/BackKey.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/menus/Shows.h"
#include "game/ui/popups/ConfirmationMenu.h"

namespace Tarnvale::Hollowmere::UI {

void MenuManager::OnEnabled() {
    onMenuInitialized->AddListener(UntilDisabled(), {this, &MenuManager::Initialize});
    BackKey::Current().OnPressed().Subscribe(UntilDisabled(), [this] { SendBackButtonMessage(); });
}

std::string MenuManager::GetTemplate(const std::type_info& type) {
    std::string name = TypeName(type);
    if (!Templates::Exists(name)) throw std::logic_error("Template not found for type " + FullTypeName(type));
    return name;
}

BaseMenu& MenuManager::CreateInstance(const std::type_info& type) {
    // Built asleep because the parent depends on the `placement` of the built menu. It wakes only
    // once it hangs there.
    Object& root = Templates::BuildAsleep(GetTemplate(type), GetObject());
    auto& menu = root.Get<BaseMenu>();
    root.SetParent(GetParent(menu));
    root.Wake();
    return menu;
}

void MenuManager::OpenMenu(BaseMenu& menu) {
    menuStack.Push(menu);
    menu.GetObject().MoveToFront();
    menu.SetActive(true);
    AudioManager::Instance().Play(openMenuSfx);
    hasMenu.Set(menuStack.Count() > 0);
}

bool MenuManager::CloseMenu(BaseMenu& menu) {
    if (menuStack.Peek() != &menu) return false;
    CloseTopMenu();
    AnnounceIfEmpty();
    return true;
}

void MenuManager::CloseTopMenu() {
    BaseMenu* top = menuStack.Pop();
    if (!top) return;
    top->SetActive(false);
    AudioManager::Instance().Play(closeMenuSfx);
}

// Announces the empty stack once, after the last menu is hidden, not between menus.
void MenuManager::CloseAllMenus() {
    while (menuStack.Peek()) CloseTopMenu();
    AnnounceIfEmpty();
}

void MenuManager::Forget(const BaseMenu& menu) {
    menuStack.Remove(menu);
    AnnounceIfEmpty();
}

void MenuManager::AnnounceIfEmpty() {
    // `hasMenu` stays true until the emptying has been announced, so a further call on an empty
    // stack is silent.
    if (menuStack.Count() > 0 || !hasMenu.Value()) return;
    onStackEmpty.Emit();
    hasMenu.Set(menuStack.Count() > 0);  // a listener may have opened the next menu
}

void MenuManager::SendBackButtonMessage() {
    const bool isAskingToQuit = !quitQuestion.IsOver();
    const bool isHeld = Shows::IsBackKeyHeld();
    if (BaseMenu* top = menuStack.Peek(); top && isBackButtonEnabled && !isHeld) return top->OnBackPressed();
    // The quit question still takes the key while a blocker or a show keeps it from the menus.
    if (isAskingToQuit) return ConfirmationMenu::Instance()->OnBackPressed();
    if (initialized && !Shows::IsAnyUnderWay()) OfferToQuit();
}

void MenuManager::OfferToQuit() {
    // Under a blocker the popup may be open with another question, which must not be lost.
    if (ConfirmationMenu::IsOpen()) return;
    const auto quit = [] { Engine::Current().RequestQuit(); };
    // The popup is shared with other questions, so this lifetime is what tells that it is asking
    // about quitting. It ends when the popup is disabled.
    quitQuestion =
        ConfirmationMenu::Open(Translate("Are you sure ?"), Translate("Quit Game Warning"), quit, {}).UntilDisabled();
}

}  // namespace Tarnvale::Hollowmere::UI

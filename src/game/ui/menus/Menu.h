#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

class MenuManager;

// The stack that a menu opens on. A later one lies above an earlier one.
enum class MenuPlacement { Panel, Popup, Tutorial };

// A panel or popup, whatever its class.
class BaseMenu : public Component {
public:
    MenuPlacement placement = MenuPlacement::Panel;
    bool destroyOnClose = false;

    virtual void OnBackPressed() = 0;
    virtual void CloseMenu() = 0;

    // Whether it is the menu that a close or the back key reaches, the only one that can close.
    bool IsOnTop() const;

protected:
    static MenuManager& menuManager();
    static BaseMenu& CreateFromTemplate(const std::type_info& type);
    void Push();

    // Only the top menu closes; `onClosed` hears of the attempt either way.
    void Pop(Subject<>& onClosed);
    void Forget();
};

// The base of every menu class. There is one instance, made on the first `Open` from the template named after the
// class. Other code opens and closes it only through these statics, or through an `Open(...)` of the class's own.
template <class T>
class Menu : public BaseMenu {
public:
    // Opening a menu that is open gives it a second entry, which takes a second close.
    static T& Open() {
        T& menu = Instance() ? *Instance() : static_cast<T&>(CreateFromTemplate(typeid(T)));
        menu.Push();
        Slot<Shared>().onOpen.Emit();
        return menu;
    }

    static void Close() {
        if (BaseMenu* menu = Instance()) menu->CloseMenu();
    }

    // Open or closed; null before the first `Open`, and once it is being destroyed.
    static T* Instance() {
        T* menu = Slot<Shared>().instance.Get();
        return menu && !menu->GetObject().IsDoomed() ? menu : nullptr;
    }

    static bool IsOpen() { return Instance() && Instance()->GetObject().IsActive(); }

    static Stream<> OnOpen() { return Slot<Shared>().onOpen; }
    static Stream<> OnClosed() { return Slot<Shared>().onClosed; }

    void OnBackPressed() override { Close(); }
    void CloseMenu() override { Pop(Slot<Shared>().onClosed); }

protected:
    // The creation and destruction hooks of a menu class.
    virtual void RegisterInstance() {}
    virtual void ReleaseInstance() {}

private:
    struct Shared {
        Ref<T> instance;
        Subject<> onOpen;
        Subject<> onClosed;
    };

    void OnCreated() final {
        Slot<Shared>().instance = static_cast<T&>(*this);
        RegisterInstance();
    }

    void OnDestroyed() final {
        Forget();
        ReleaseInstance();
    }
};

}  // namespace Tarnvale::Hollowmere::UI

#pragma once

#include <functional>

#include "engine/reactive/Subject.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// What the two popups about a new castle share: their view's one button closes them, and a sequence can wait for that.
template <class T, class View>
class NewCastleMenu : public Menu<T> {
public:
    Link<View> view;
    std::function<void()> closeCallback;  // only kept: `OnClose` is what tells of the closing

    using Menu<T>::Open;

    static T& Open(std::function<void()> callback) {
        T& menu = Open();
        menu.closeCallback = std::move(callback);
        return menu;
    }

    Stream<> OnClose() const { return onClose; }

    void OnBackPressed() override {
        Menu<T>::Close();
        onClose.Emit();
    }

protected:
    // Opens the menu when subscribed, and finishes when it is closed.
    template <class... Content>
    static Stream<> Present(Content... content) {
        return Stream<>::Create([content...](Observer<> observer) {
            T& menu = Menu<T>::Open();
            menu.view->Initialize(content...);
            menu.OnClose().Subscribe(observer.UntilEnded(), [observer] { observer.Finish(); });
        });
    }

private:
    void OnEnabled() override {
        view->nextButton->OnClick().Subscribe(this->UntilDisabled(), [this] { OnBackPressed(); });
    }

    Subject<> onClose;
};

}  // namespace Tarnvale::Hollowmere::UI

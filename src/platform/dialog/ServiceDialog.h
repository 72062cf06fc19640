#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Tarnvale::Platform {

// A screen that an outside service lays over the game. It is none of the game's menus, and outlives a scene load.
class ServiceDialog : public Component {
public:
    // Above all that the game draws, its blockers included.
    static constexpr int Layer = 100;

    // Throws when there is no such template.
    static ServiceDialog& Open(const std::string& templateName);

    Link<Button> closeButton;
    Ref<Button> acceptButton;

    // Only the first call counts.
    void Close(bool accepted);
    bool IsOpen() const { return isOpen; }

    // Carries whether the dialog was accepted.
    const Subject<bool>& OnClosed() const { return closed; }

protected:
    void OnCreated() override;

    // The key does not reach the game under a dialog.
    virtual void OnBackPressed() { Close(false); }

private:
    Subject<bool> closed;
    bool isOpen = true;
};

}  // namespace Tarnvale::Platform

/*
 * Builds a dialog from a template, keeps it above the game and across scene loads, and turns a
 * button press or the back key into one closing event. `Open` does the placing, `OnCreated` wires
 * the inputs, and `Close` ends it.
 */
#include "platform/dialog/ServiceDialog.h"

#include <utility>

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Pointer.h"

namespace Tarnvale::Platform {

ServiceDialog& ServiceDialog::Open(const std::string& templateName) {
    World& world = World::Current();
    Object& object = Templates::Create(templateName, world.Scene());
    object.layer = Layer;
    world.KeepAcrossScenes(object);
    Pointer::Current().Settle(object, Pointer::DoubleTapSeconds);
    return object.Get<ServiceDialog>();
}

void ServiceDialog::Close(bool accepted) {
    // The flag is cleared before anything else happens, so a second press, or a subscriber that
    // calls `Close` again, stops here and `closed` emits once.
    if (!std::exchange(isOpen, false)) return;
    GetObject().Destroy();
    closed.Emit(accepted);
}

void ServiceDialog::OnCreated() {
    closeButton->OnClick().Subscribe(UntilDestroyed(), [this] { Close(false); });
    // A template may leave this button out, and the wiring is then skipped.
    if (acceptButton) acceptButton->OnClick().Subscribe(UntilDestroyed(), [this] { Close(true); });
    BackKey::Current().Capture(UntilDestroyed(), [this] { OnBackPressed(); });
}

}  // namespace Tarnvale::Platform

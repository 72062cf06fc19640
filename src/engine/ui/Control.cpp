/*
 * Finds the control that answers for an object, and enters controls in their object's roles, where
 * the canvas finds them too.
 */
#include "engine/ui/Control.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace Tarnvale {

Control* Control::AtOrAbove(const Object* object) {
    for (; object; object = object->Parent()) {
        Control* control = object->GetRoles().control;
        // A control that takes no input is passed over, and the search goes on above it.
        if (control && control->TakesInput()) return control;
    }
    return nullptr;
}

Control* Control::NextAbove() const {
    return AtOrAbove(GetObject().Parent());
}

void Control::TakeRole(Roles& roles) {
    // The newcomer takes the place of the first one.
    if (roles.control) Log::Error("{} has two controls", GetObject().Path());
    roles.control = this;
}

void Control::LeaveRole(Roles& roles) {
    roles.control = nullptr;
}

}  // namespace Tarnvale

#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere::UI::ContactMail {

// Where players write to: settings/contactSettings.json.
struct Settings {
    std::string mailAddress;

    static Settings& Current();
    void Fields(FieldList& f) { f("mailAddress", mailAddress); }
};

// Opens a mail to the makers that describes this device; says so when there is no address to write to.
void ContactUs();

}  // namespace Tarnvale::Hollowmere::UI::ContactMail

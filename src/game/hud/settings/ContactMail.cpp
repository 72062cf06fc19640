/*
 * Builds a feedback mail and hands it to the host as a `mailto:` link. The address comes from the
 * service settings; the body leaves room for the player's message above the user id, device and
 * game version. Without an address, a notification opens instead and no link is built.
 */
#include "game/hud/settings/ContactMail.h"

#include <fmt/core.h>

#include "engine/net/Url.h"
#include "engine/text/Localization.h"
#include "game/services/ServiceSettings.h"
#include "game/services/backend/cloud/Cloud.h"
#include "game/ui/popups/NotificationMenu.h"

namespace Tarnvale::Hollowmere::UI::ContactMail {
namespace {

constexpr char DeviceType[] = "Desktop";

// A mail program would show a "+" as it stands, so a space must become "%20".
std::string MyEscapeURL(std::string_view text) {
    return UrlEncode(text);
}

std::string Body() {
    const DeviceInfo device = Host::Current().Device();
    return fmt::format(
        "Please Enter your message here\n\n\n\n______\n Object ID: {}\n Model: {}\n OS: {}\n Type: {}\n Game Version: "
        "{}",
        Tools::CloudWrapper::Cloud::UserId(), device.model, device.operatingSystem, DeviceType, Host::Version());
}

}  // namespace

Settings& Settings::Current() {
    return ServiceSettings<Settings>("contactSettings");
}

void ContactUs() {
    const std::string& address = Settings::Current().mailAddress;
    if (address.empty()) {
        NotificationMenu::Open(Translate("Settings/NoContact"), {});
        return;
    }
    const std::string subject = "Customer Feedback | " + Host::Version();
    // Subject and body are escaped one by one, because a line break or an "&" inside them would
    // break the query. "Customer Feedback" becomes "Customer%20Feedback", while the address goes
    // in as it stands.
    Host::Current().OpenLink(
        fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(Body())));
}

}  // namespace Tarnvale::Hollowmere::UI::ContactMail

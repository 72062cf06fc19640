#pragma once

#include "platform/dialog/ServiceDialog.h"

namespace Tarnvale::Platform {

// Asks for the player's consent, and offers the privacy page to read first.
class ConsentDialog : public ServiceDialog {
public:
    Link<Button> privacyButton;

    // The page ships with the game, so its address is the name of its template.
    std::string privacyPage;

private:
    // The question takes a deliberate answer: one press too many on the privacy page must not quit the game.
    void OnBackPressed() override {}

    void OnCreated() override {
        ServiceDialog::OnCreated();
        privacyButton->OnClick().Subscribe(UntilDestroyed(), [this] { Open(privacyPage); });
    }
};

}  // namespace Tarnvale::Platform

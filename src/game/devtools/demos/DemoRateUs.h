#pragma once

#include "engine/ui/Button.h"

namespace Tarnvale::Tools {

// Opens the rating prompt both ways: straight to the store page, and through the store's review flow.
class DemoRateUs : public Component {
public:
    Link<Button> directButton;
    Link<Button> dialogButton;

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Tools

#pragma once

#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere {

// Keeps a text showing the backend user's id. Its own object survives scene loads.
class CloudIdText : public Component {
public:
    Link<Text> cloudIdText;

    void UpdateText();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { UpdateText(); }
};

}  // namespace Tarnvale::Hollowmere

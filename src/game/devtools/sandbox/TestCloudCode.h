#pragma once

#include "engine/ui/Button.h"

namespace Tarnvale::Hollowmere::Sandbox {

// Three buttons that try the cloud's sign-ins by hand, with no answer to wait for.
class TestCloudCode : public Component {
public:
    Link<Button> forceConnectGS;
    Link<Button> signUpAnonymous;
    Link<Button> signInUsingGS;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::Sandbox

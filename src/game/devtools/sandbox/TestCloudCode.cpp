/*
 * Binds three buttons to the cloud's sign-in calls each time the component is enabled; a press
 * starts its call with an empty last argument, so nothing here reacts to the result.
 */
#include "game/devtools/sandbox/TestCloudCode.h"

#include "game/services/backend/cloud/Cloud.h"

namespace Tarnvale::Hollowmere::Sandbox {

namespace Cloud = Tools::CloudWrapper::Cloud;
using Tools::CloudWrapper::ConnectionMethod;

// The bindings end when the component is disabled.
void TestCloudCode::OnEnabled() {
    forceConnectGS->OnClick().Subscribe(UntilDisabled(),
                                        [] { Cloud::SignInGameService(ConnectionMethod::FORCE_LOGIN, {}); });
    signUpAnonymous->OnClick().Subscribe(UntilDisabled(), [] { Cloud::SignUpServerAsGuest({}); });
    signInUsingGS->OnClick().Subscribe(UntilDisabled(), [] { Cloud::SignInServerUsingGameService({}); });
}

}  // namespace Tarnvale::Hollowmere::Sandbox

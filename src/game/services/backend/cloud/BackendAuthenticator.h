#pragma once

#include <optional>

#include "game/services/backend/BECode.h"
#include "game/services/backend/cloud/CloudTypes.h"

// The cloud wrapper's backend account side. Each request carries its own callback, so a late answer reaches no other.
namespace Tarnvale::Tools::CloudWrapper::BackendAuthenticator {

using SignInCallback = ServiceCallback<Backend::BECode>;
using LinkCallback = ServiceCallback<Backend::BECode, Backend::BackendErrorCode>;

// The user field that holds the save text.
inline constexpr std::string_view DATA_FIELD_KEY = "data";

std::string UserId();
bool IsConnectedToBackend();
bool IsAccountLinkedToAuthProvider();
std::string LinkedId();

std::optional<std::string> UserData();
void SetUserData(const std::string& text);

void SignUpAnonymousLogin(const SignInCallback& signInCallback);

// Links the backend user to the game-service account, or switches to the user that holds it. It always completes.
void ConnectGameServiceToBackend(const Action& connectBackendCallback);
void CompleteConnection(const Action& connectBackendCallback);

// A failed check counts as "not used"; the link that follows is then refused by the server.
void CheckIsGameServiceAccountUsed(const ServiceCallback<bool>& callback);
void LinkToBackend(const LinkCallback& linkCallback);
void ReloginBackend(const SignInCallback& signInCallback);
void SignInBackend(const SignInCallback& signInCallback);
void SignInBackendWithGameService(const SignInCallback& signInCallback);
void SignInBackendWithUniqueIdentifier(const SignInCallback& signInCallback);

}  // namespace Tarnvale::Tools::CloudWrapper::BackendAuthenticator

/*
 * Offers the game service's sign-in, login state, account id and auth data to the cloud wrapper.
 */
#pragma once

#include <optional>

#include "game/services/backend/cloud/CloudAuthData.h"
#include "game/services/backend/cloud/CloudTypes.h"
#include "game/services/gameservices/GSCode.h"

// The cloud wrapper's game-service side.
namespace Tarnvale::Tools::CloudWrapper::GameServiceAuthenticator {

void Initialize();
void SignIn(const Corvantis::GService::CodeCallback& callback);
bool IsGameServiceLoggedIn();
std::string AccountId();
// Answers nullopt when the request fails or its text cannot be read.
void GetAuthData(const ServiceCallback<std::optional<CloudAuthData>>& callback);

}  // namespace Tarnvale::Tools::CloudWrapper::GameServiceAuthenticator

#pragma once

#include <stop_token>

#include "platform/backend/BackendTask.h"
#include "platform/backend/BackendUser.h"
#include "platform/backend/IBackendAuthenticationProvider.h"
#include "platform/connection/ServiceConnection.h"

namespace Tarnvale::Platform {

// The client of the account backend. It keeps the current user between runs, one for each server, and drops a user
// whose session the server no longer knows. Every task completes by the connection's deadline, on the main thread.
class BackendClient {
public:
    static BackendClient& Current();

    // An empty `server` leaves the choice to the service connection.
    void Initialize(std::string appId, std::string server, std::string clientKey);
    // The provider must last for this run of the game.
    void RegisterProvider(IBackendAuthenticationProvider& provider);

    // Null when nobody is signed in.
    const BackendUser* CurrentUser() const { return user ? &*user : nullptr; }

    // These make a user current, and answer its object id.
    BackendTask SignUp(const std::string& userName, const std::string& password, const std::string& email);
    BackendTask LogIn(const std::string& userName, const std::string& password);
    BackendTask Become(const std::string& sessionToken);
    // The server creates a user for auth data that nobody holds.
    BackendTask LogInWith(const std::string& authType, const Json& authData, std::stop_token cancellation = {});

    // These throw when there is no current user. One whose answer comes after that user has left is cancelled.
    // Null auth data unlinks.
    BackendTask LinkWith(const std::string& authType, const Json& authData, std::stop_token cancellation = {});
    BackendTask Fetch();
    // On this device only, until `Save`.
    void SetField(std::string_view key, Json value);
    BackendTask Save();
    // The user is gone when this returns, whatever the server answers.
    BackendTask LogOut();

    // How many users have that value at `fieldPath`, which must be "authData.<auth type>.id".
    BackendTask CountUsers(const std::string& fieldPath, const std::string& value);

    BackendTask FetchConfig();
    const Json& CurrentConfig() const { return config; }

    BackendTask CallFunction(const std::string& name, const Json& parameters);

private:
    // Turns an accepted answer into the task's result, and throws JsonError when it makes no sense.
    using Reader = std::function<Json(const Json& answer)>;
    enum class Concerns { Anyone, CurrentUser };

    BackendTask Ask(std::string_view operation, Json arguments, Concerns concerns, Reader read,
                    std::stop_token cancellation = {});
    void Settle(const BackendTask& task, const ServiceAnswer& answer, const std::string& sessionToken,
                const Reader& read);
    Json Admit(const Json& answer, BackendUser admitted = {});

    BackendUser& RequireUser();
    bool IsCurrentSession(const std::string& sessionToken) const { return user && user->sessionToken == sessionToken; }
    void SetUser(std::optional<BackendUser> next);
    void Restore(IBackendAuthenticationProvider& provider) const;
    std::string UserFileName() const;

    std::string appId;
    std::string clientKey;
    ServiceRoute route;
    std::optional<BackendUser> user;
    std::vector<IBackendAuthenticationProvider*> providers;
    // From this run's latest log-ins: they prove the other user of a merge.
    Json::Array tickets;
    Json config = Json::Object();
};

}  // namespace Tarnvale::Platform

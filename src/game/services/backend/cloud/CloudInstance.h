#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/services/backend/cloud/BackendManager.h"

namespace Tarnvale::Tools::CloudWrapper {

// The account flow that the game uses. An `Action` tells nothing of the outcome: read the state afterwards.
class ICloudService {
public:
    virtual ~ICloudService() = default;

    virtual void SignInGameService(ConnectionMethod method, const Action& callback) = 0;
    virtual void SignUpServerAsGuest(const Action& callback) = 0;
    virtual void SignInServerUsingGameService(const Action& callback) = 0;
    virtual void DownloadCloudData(const SuccessCallback& callback) = 0;
    virtual void UploadCloudData(const SuccessCallback& callback) = 0;
    virtual void DownloadRemoteConfig(const Action& callback) = 0;
    virtual bool IsGameRequireUpdate() = 0;

    template <class T>
    T GetRemoteConfigData(std::string_view key) {
        return BackendManager::GetRemoteConfigData<T>(key);
    }
};

// Carries out the flow, and times its sign-ins. One timed request is pending at a time; a new one replaces it.
class CloudInstance : public Component, public ICloudService {
public:
    static constexpr float TIMEOUT_REMOTE_CONFIG = 5;
    static constexpr float TIMEOUT_DURATION = 10;
    static constexpr std::string_view AUTO_CONNECT_KEY = "autoConnect";

    // One that this has to create survives scene loads, so that a pending request keeps its time-out.
    static CloudInstance& Instance();

    // After every download of the user object, with whether it succeeded.
    static Subject<bool>& onDownloadUserDataE();

    void SignInGameService(ConnectionMethod method, const Action& callback) override;
    void SignUpServerAsGuest(const Action& callback) override;
    void SignInServerUsingGameService(const Action& callback) override;
    void DownloadCloudData(const SuccessCallback& callback) override;
    void UploadCloudData(const SuccessCallback& callback) override;
    void DownloadRemoteConfig(const Action& callback) override;
    bool IsGameRequireUpdate() override;

    bool isLogEnabled = false;

protected:
    void OnCreated() override;

private:
    void AutoSignInGameService(const Action& callback);
    void ConnectGameService(const Action& callback);

    // Answers the completion of that one request.
    Action BeginTimedRequest(float seconds, const Action& callback);
    void CompleteCallback(const Lifetime& request);
    void AnswerPendingRequest();

    static std::string VersionConfigKey();

    Action connectionCallback;
    // Runs for as long as the request is pending.
    Scope timeoutRoutine;
    bool isGameServiceAutoConnect = true;
};

}  // namespace Tarnvale::Tools::CloudWrapper

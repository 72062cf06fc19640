/*
 * Carries out the game's account flow by passing requests to the authenticators and
 * BackendManager. Connecting the game service, signing in to the server and fetching the
 * configuration share one timed slot, made of connectionCallback and timeoutRoutine.
 * BeginTimedRequest fills the slot, and either the time-out or the queued completion empties it
 * through AnswerPendingRequest. Guest sign-up and the transfers of user data run without a time
 * limit.
 */
#include "game/services/backend/cloud/CloudInstance.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Timers.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/services/LogText.h"
#include "game/services/backend/cloud/BackendAuthenticator.h"
#include "game/services/backend/cloud/GameServiceAuthenticator.h"
#include "game/services/backend/cloud/Logger.h"
#include "game/services/backend/cloud/Utility.h"
#include "game/services/dispatch/ServiceHost.h"
#include "game/services/gameservices/NativeText.h"

namespace Tarnvale::Tools::CloudWrapper {

using namespace Corvantis::Common;
using Corvantis::GService::GSCode;

namespace {

// A type of its own, so that its slot is not shared with another Subject<bool>.
struct DownloadEvent : Subject<bool> {};

// The numbers of "major.minor[.build[.revision]]".
std::optional<std::vector<unsigned>> ReadVersion(std::string_view text) {
    namespace NativeText = Corvantis::GService::NativeText;
    std::vector<unsigned> numbers;
    for (const std::string_view piece : NativeText::Split(text, '.')) {
        const auto number = NativeText::ToNumber<unsigned>(piece);
        // One bad piece rejects the whole text: "1.x" gives nothing, while "1.2.3" gives 1, 2 and
        // 3.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

CloudInstance& CloudInstance::Instance() {
    // A reference to the registered slot itself, so the assignments below also register the
    // instance for later calls. One already in the world is preferred to a new one.
    Ref<CloudInstance>& instance = RegisteredInstance<CloudInstance>();
    World& world = World::Current();
    if (!instance) instance = world.Root().FindBelow<CloudInstance>();
    if (!instance) {
        instance = world.Scene().AddChild("CloudInstance").Add<CloudInstance>();
        world.KeepAcrossScenes(instance->GetObject());
    }
    return *instance;
}

Subject<bool>& CloudInstance::onDownloadUserDataE() {
    return Slot<DownloadEvent>();
}

void CloudInstance::OnCreated() {
    // The logger comes first, so that the setup steps after it can already log. The flag is copied
    // once; changing it on this component later does not reach the logger.
    GetObject().Add<Logger>().isLogEnabled = isLogEnabled;
    GameServiceAuthenticator::Initialize();
    BackendManager::Initialize();
    MainThreadDispatcher::CreateInstanceIfNeeded();
}

void CloudInstance::SignInGameService(ConnectionMethod method, const Action& callback) {
    if (method == ConnectionMethod::FORCE_LOGIN) return ConnectGameService(callback);
    AutoSignInGameService(callback);
}

void CloudInstance::AutoSignInGameService(const Action& callback) {
    // The stored value wins over the member, which starts as true, so a first run connects. After
    // a failed sign-in the stored value is 0 and the callback is answered at once, until a forced
    // login succeeds and stores 1 again.
    isGameServiceAutoConnect = Preferences::Current().GetInt(AUTO_CONNECT_KEY, isGameServiceAutoConnect) != 0;
    Logger::PrintLog("Game Service auto connect: {}", LogText::Of(isGameServiceAutoConnect));
    if (!isGameServiceAutoConnect) return callback();
    ConnectGameService(callback);
}

void CloudInstance::ConnectGameService(const Action& callback) {
    const auto onAnswer = [this, complete = BeginTimedRequest(TIMEOUT_DURATION, callback)](GSCode code) {
        // An answer that comes after the time-out still updates the stored choice; only complete()
        // then has no effect. The time-out itself leaves the choice as it was.
        isGameServiceAutoConnect = code == GSCode::SUCCESS;
        Preferences::Current().SetInt(AUTO_CONNECT_KEY, isGameServiceAutoConnect);
        Logger::PrintLog("GS Connect Code : {}, autoConnect becomes {}", EnumName(code),
                         LogText::Of(isGameServiceAutoConnect));
        complete();
    };
    GameServiceAuthenticator::SignIn({UntilDestroyed(), onAnswer});
}

void CloudInstance::SignUpServerAsGuest(const Action& callback) {
    const auto onAnswer = [callback](Backend::BECode code) {
        Logger::PrintLog("Sign up Guest done.. code: {}", EnumName(code));
        callback();
    };
    BackendAuthenticator::SignUpAnonymousLogin({Utility::WholeRun(), onAnswer});
}

void CloudInstance::SignInServerUsingGameService(const Action& callback) {
    BackendAuthenticator::ConnectGameServiceToBackend(BeginTimedRequest(TIMEOUT_DURATION, callback));
}

void CloudInstance::DownloadCloudData(const SuccessCallback& callback) {
    Logger::PrintLog("Download Cloud data...");
    const auto onAnswer = [callback](bool success) {
        // Subscribers hear of the download before the caller does, so their work is done when the
        // caller's callback runs.
        onDownloadUserDataE().Emit(success);
        callback(success);
    };
    BackendManager::DownloadUserData({Utility::WholeRun(), onAnswer});
}

void CloudInstance::UploadCloudData(const SuccessCallback& callback) {
    Logger::PrintLog("Uploading Cloud Data...");
    BackendManager::UploadUserData(callback);
}

void CloudInstance::DownloadRemoteConfig(const Action& callback) {
    BackendManager::DownloadRemoteConfig(BeginTimedRequest(TIMEOUT_REMOTE_CONFIG, callback));
}

bool CloudInstance::IsGameRequireUpdate() {
    const auto cloudText = GetRemoteConfigData<std::string>(VersionConfigKey());
    const auto minimum = ReadVersion(cloudText);
    // Numbers are compared from the left, so 1.9 is below 1.10. A version that is a mere beginning
    // of the other counts as lower: 1.2 is below 1.2.0. An unreadable minimum never asks for an
    // update, while an unreadable app version counts as below any readable minimum.
    const bool requireUpdate = minimum && ReadVersion(Host::Version()) < minimum;
    Logger::PrintLog("appVer {} X cloudVer {}, requireUpdate {}", Host::Version(), cloudText,
                     LogText::Of(requireUpdate));
    return requireUpdate;
}

std::string CloudInstance::VersionConfigKey() {
    const std::string key = "minimumVer_Android";
    Logger::PrintLog("Version Config Key : {}", key);
    return key;
}

Action CloudInstance::BeginTimedRequest(float seconds, const Action& callback) {
    connectionCallback = callback;
    const Lifetime request = timeoutRoutine.Begin(UntilDestroyed());
    After(request, seconds, [this] {
        Log::Info("Timeout...");
        AnswerPendingRequest();
    });
    // The action remembers its own request, so a late answer to an earlier request cannot complete
    // the one now pending.
    return {UntilDestroyed(), [this, request] { CompleteCallback(request); }};
}

void CloudInstance::CompleteCallback(const Lifetime& request) {
    Logger::PrintLog("is there any connectCallback? {}", LogText::Of(!request.IsOver()));
    if (request.IsOver()) return;
    Logger::PrintLog("Broadcasting complete callback");
    // The queued step is bound to the request as well, because the time-out may answer the caller
    // while the step still waits in the queue.
    MainThreadDispatcher::Instance().enqueue(Action(request, [this] { AnswerPendingRequest(); }));
}

// The request ends first, because its callback may begin the next.
void CloudInstance::AnswerPendingRequest() {
    timeoutRoutine.End();
    // The member is emptied before the call, so a callback that the answered code stores there by
    // starting a new request is kept.
    std::exchange(connectionCallback, {})();
}

}  // namespace Tarnvale::Tools::CloudWrapper

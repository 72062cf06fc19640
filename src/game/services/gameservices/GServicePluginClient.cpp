/*
 * Turns the plug-in's answers into events. Each listener method packs its arguments and a log line
 * into a task, and Deliver queues that task on the main-thread dispatcher, where it logs and
 * raises the event if the client still exists. The settings go the other way, from GServiceSetting
 * to the plug-in, through configure.
 */
#include "game/services/gameservices/GServicePluginClient.h"

#include "engine/base/Log.h"
#include "game/services/LogText.h"
#include "game/services/dispatch/MainThreadDispatcher.h"
#include "game/services/gameservices/GServiceSetting.h"

namespace Corvantis::GService::Android {

using namespace Tarnvale;

namespace {

// Takes the text as it is, so a secret must be masked before it gets here.
std::string Line(std::string_view name, bool result, std::string_view text) {
    return fmt::format("{} : {} - {}", name, LogText::Of(result), text);
}

}  // namespace

GServicePluginClient::GServicePluginClient() : dispatcher(Common::MainThreadDispatcher::Instance()) {}

void GServicePluginClient::configure() {
    pluginObject.configure({.isLogging = GServiceSetting::isLogging(),
                            .isCloudSave = GServiceSetting::isCloudSave(),
                            .isAuthCodeWanted = GServiceSetting::isEnableAuthDataRetrieve(),
                            .webClientId = GServiceSetting::WebClientId()});
    if (GServiceSetting::isOfflineAccess()) pluginObject.setAccessTypeOffline();
}

void GServicePluginClient::onSignInResult(bool result, const std::string& message) {
    Deliver(Line("onSignInResult", result, message), [=, this] { OnSignInResult.Emit({result, message}); });
}

// No event tells of a sign-out; the empty action leaves just the log line.
void GServicePluginClient::onSignOutResult(bool result) {
    Deliver(fmt::format("onSignOutResult : {}", LogText::Of(result)), [] {});
}

void GServicePluginClient::onRequestAuthCodeResult(bool result, const std::string& message) {
    // On success the message is the auth code itself, so the log gets it masked; a failure text is
    // logged in full. Subscribers get the unmasked message in both cases.
    Deliver(Line("onRequestAuthCodeResult", result, result ? LogText::Masked(message) : message), [=, this] {
        OnRequestAuthCodeResult.Emit({result, message});
    });
}

void GServicePluginClient::onReadDataResult(bool result, const std::string& data) {
    Deliver(Line("onReadDataResult", result, data), [=, this] { OnReadDataResult.Emit({result, data}); });
}

void GServicePluginClient::onWriteDataResult(bool result, const std::string& data) {
    Deliver(Line("onWriteDataResult", result, data), [=, this] { OnWriteDataResult.Emit({result, data}); });
}

void GServicePluginClient::onGetAchievementResult(const std::string& data) {
    Deliver("onGetAchievementResult : " + data, [=, this] { OnAchievementDataResult.Emit(data); });
}

void GServicePluginClient::Deliver(std::string logLine, std::function<void()> raise) {
    // The task owns its copies, the lifetime included, because the client may be gone when it
    // runs.
    dispatcher.enqueue([owner = untilDestroyed, logLine = std::move(logLine), raise = std::move(raise)] {
        // Must come first: raise holds a bare pointer to the client, which is valid only while the
        // client lives.
        if (owner.IsOver()) return;
        if (GServiceSetting::isLogging()) Log::Info("{}", logLine);
        raise();
    });
}

}  // namespace Corvantis::GService::Android

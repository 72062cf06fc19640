/*
 * Turns an event into one line of JSON, stamped with time and service, and appends it to the log
 * shared by the channels. Failures of the file end here as a warning and a false, so analytics
 * does not interrupt the game.
 */
#include "platform/analytics/AnalyticsChannel.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/storage/DiskFolder.h"

namespace Tarnvale::Platform {

bool AnalyticsChannel::Record(std::string_view event, Json::Object parameters) const {
    // A closed channel drops the event without a warning.
    if (!isOpen) return false;

    const Host& host = Host::Current();
    const Json line = Json::Object{
        {"time", host.Now().ToString()}, {"service", service}, {"event", event}, {"parameters", std::move(parameters)}};
    try {
        DiskFolder folder(host.DataDirectory());
        // The size is compared after the write, so the event that takes the file to 524288 bytes
        // still goes into the file that is set aside.
        if (folder.Append(FileName, line.ToString() + '\n') >= MaxFileBytes) folder.Rename(FileName, OlderFileName);
        return true;
    } catch (const FileError& failure) {
        Log::Warning("An analytics event is lost: {}", failure.what());
        return false;
    }
}

}  // namespace Tarnvale::Platform

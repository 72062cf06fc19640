/*
 * Starts the attribution service with this object as its listener, then passes what each callback
 * receives on to the service's own log.
 */
#include "game/services/analytics/adapters/AttributionService.h"

namespace Tarnvale::Tools::Analytics {

using Platform::Attribution;

void AttributionService::Initialize() {
    Print("Initializing...");
    Attribution& service = Attribution::Current();
    // Set before Initialize, so that the debug setting is in place when the service starts.
    service.isDebug = isLogged;
    // The service calls back on this object, which therefore has to stay alive meanwhile.
    service.Initialize(attributionDevKey, appleAppId, *this);
    service.Start();
}

void AttributionService::OnConversionData(const std::string& data) {
    Attribution::Current().WriteLog("OnConversionData", data);
}

void AttributionService::OnConversionDataFailed(const std::string& error) {
    Attribution::Current().WriteLog("OnConversionDataFailed", error);
}

void AttributionService::OnAppOpenAttribution(const std::string& data) {
    Attribution::Current().WriteLog("OnAppOpenAttribution", data);
}

void AttributionService::OnAppOpenAttributionFailed(const std::string& error) {
    Attribution::Current().WriteLog("OnAppOpenAttributionFailed", error);
}

}  // namespace Tarnvale::Tools::Analytics

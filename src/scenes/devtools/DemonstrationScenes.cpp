namespace Tarnvale::Hollowmere {

// Each is defined beside the scene that it registers.
void RegisterAnalyticsDemo();
void RegisterBackendDemo();
void RegisterCloudDemo();
void RegisterRatingDemo();
void RegisterRemoteConfigDemo();
void RegisterSandbox();

void RegisterDemonstrationScenes() {
    RegisterAnalyticsDemo();
    RegisterBackendDemo();
    RegisterCloudDemo();
    RegisterRatingDemo();
    RegisterRemoteConfigDemo();
    RegisterSandbox();
}

}  // namespace Tarnvale::Hollowmere

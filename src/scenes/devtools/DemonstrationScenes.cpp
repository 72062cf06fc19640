namespace Tarnvale::Hollowmere {

// Each is defined beside the scene that it registers.
void RegisterAnalyticsDemo();
void RegisterRatingDemo();
void RegisterSandbox();

void RegisterDemonstrationScenes() {
    RegisterAnalyticsDemo();
    RegisterRatingDemo();
    RegisterSandbox();
}

}  // namespace Tarnvale::Hollowmere

/*
 * Finds or creates the agent of the key-value cloud and hands the native side's change notices,
 * once parsed, to the ExternalChanges callback.
 */
#include "game/services/gameservices/os/CloudKvAgent.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Corvantis::GService {

using namespace Tarnvale;

CloudKvAgent& CloudKvAgent::Instance() {
    Ref<CloudKvAgent>& agent = Common::RegisteredInstance<CloudKvAgent>();
    // The agent is a child of the current scene, so it is made anew once the reference is empty.
    if (!agent) agent = World::Current().Scene().AddChild("CloudKvAgent").Add<CloudKvAgent>();
    return *agent;
}

void CloudKvAgent::KeyValueStoreDidChangeExternally(std::string_view keyValues) const {
    // Without a listener the notice is not even parsed, so a malformed one goes unlogged.
    if (!ExternalChanges) return;
    const auto change = CloudKvExternalChange::Parse(keyValues);
    if (!change) return Log::Warning("A malformed change notice of the key-value cloud was dropped");
    ExternalChanges(*change);
}

}  // namespace Corvantis::GService

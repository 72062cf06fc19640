#include "game/services/dispatch/MainThreadJobQueue.h"

#include "game/services/dispatch/ServiceHost.h"

namespace Corvantis::Common {

Tarnvale::Ref<MainThreadJobQueue> MainThreadJobQueue::wkr() {
    return RegisteredInstance<MainThreadJobQueue>();
}

void MainThreadJobQueue::OnCreated() {
    RegisteredInstance<MainThreadJobQueue>() = *this;
}

}  // namespace Corvantis::Common

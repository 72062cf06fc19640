#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// Calls its wired responses a while after it has started.
class WaitAndRun : public Component {
public:
    float waitDuration = 1;
    Response<> runAction;

    void Run();

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere

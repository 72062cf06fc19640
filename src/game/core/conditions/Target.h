#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "game/core/conditions/TargetConfig.h"

namespace Tarnvale::Hollowmere {

// A live condition: it watches one kind of progress, and once completed stays so. TargetConstructor makes them.
class Target : public Component {
public:
    Reactive<double> progress;
    Reactive<double> maxProgress;
    Reactive<bool> isCompleted;
    // When set, it completes only on progress made outside the first-time phase.
    bool passFTUE = false;

    void Initialize(TargetConfig config);

protected:
    // Starts watching, and keeps `progress` up to date.
    virtual void TrackProgress() = 0;

    TargetConfig config;

private:
    void OnProgress(double value);

    Scope disposable;
};

// A condition that watches a T.
template <class T>
class EntityTarget : public Target {
public:
    Target& Construct(Ref<T> entity, bool passFTUE) {
        this->entity = std::move(entity);
        this->passFTUE = passFTUE;
        return *this;
    }

protected:
    Ref<T> entity;
};

}  // namespace Tarnvale::Hollowmere

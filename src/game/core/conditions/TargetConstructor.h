#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/conditions/Target.h"

namespace Tarnvale::Hollowmere::TargetConstructor {

// A condition that is tracking already, on a new object of the scene; its user moves that below its own object.
// A type without a condition is logged as an error and gives an empty handle.
Ref<Target> Create(const TargetConfig& config, bool passFTUE);

// Makes the condition of one type. The kernel makes those of currencies and of the game's start; each folder above it
// registers the types of its own goals from its own folder before the content loads, so that this names none of them.
using Maker = std::function<Ref<Target>(const TargetConfig& config, bool passFTUE)>;
// Whether a type's typeId names something that exists, for the types whose rows the content check asks about.
using TypeIdCheck = std::function<bool(const std::string& typeId)>;
void Register(TargetType type, Maker make, TypeIdCheck knows = {});
// True unless the type's folder registered a check that refuses the id.
bool Knows(TargetType type, const std::string& typeId);

// For a maker: the object that a new condition of the row lives on.
Object& NewObject(const TargetConfig& config);

// For a maker: a condition of the kind, tracking already, following `entity`.
template <class Kind, class Entity>
Ref<Target> Make(const TargetConfig& config, bool passFTUE, Entity& entity) {
    Target& target = NewObject(config).template Add<Kind>().Construct(entity, passFTUE);
    target.Initialize(config);
    return target;
}

}  // namespace Tarnvale::Hollowmere::TargetConstructor

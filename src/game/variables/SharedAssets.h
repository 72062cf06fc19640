#pragma once

#include <string_view>

#include "game/variables/values/Variable.h"

// The variables and events that are authored in data/SharedAsset, by name. Templates wire them into components:
//
//     view.unlockBuyView = SharedAssets::Flag("unlockBuyView");
//
// Asking for one that does not exist, or is of another kind, throws.
namespace PlumeAssets::SharedAssets {

// Null when there is none.
GameEventBase* Find(std::string_view name);

[[noreturn]] void ThrowMissing(std::string_view name, const std::type_info& kind);

template <class Asset>
Asset& Get(std::string_view name) {
    auto* asset = dynamic_cast<Asset*>(Find(name));
    if (!asset) ThrowMissing(name, typeid(Asset));
    return *asset;
}

BoolVariable& Flag(std::string_view name);
GameEvent& Event(std::string_view name);

// Raises nothing, and keeps the listeners.
void RestoreAuthoredValues();

}  // namespace PlumeAssets::SharedAssets

namespace Tarnvale::Hollowmere {

namespace SharedAssets = PlumeAssets::SharedAssets;
using PlumeAssets::BoolVariable;
using PlumeAssets::DoubleVariable;
using PlumeAssets::GameEvent;
using PlumeAssets::GameEventBase;
using PlumeAssets::IntVariable;

}  // namespace Tarnvale::Hollowmere

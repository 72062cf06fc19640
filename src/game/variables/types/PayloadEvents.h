#pragma once

#include "game/variables/events/GameEvent.h"
#include "game/variables/types/Payloads.h"

namespace PlumeAssets {

using AdsEventGameEvent = TypedGameEvent<Tarnvale::Hollowmere::AdsEvent>;
using FeedbackEventGameEvent = TypedGameEvent<Tarnvale::Hollowmere::FeedbackEvent>;
using JourneyEventGameEvent = TypedGameEvent<Tarnvale::Hollowmere::JourneyEvent>;

}  // namespace PlumeAssets

/*
 * Pastes a key onto each kind's name to declare the aliases. `ALL_KINDS(Int, int)`, for example,
 * makes `IntVariable` a `BaseVariable<int>` and `IntGameEvent` a `TypedGameEvent<int>`. The macros
 * are undefined at the end, so only the aliases reach the files that include this one.
 */
#pragma once

#include "game/variables/events/GameEventListener.h"
#include "game/variables/types/PayloadEvents.h"
#include "game/variables/types/ValueTypes.h"
#include "game/variables/values/Collection.h"
#include "game/variables/values/Reference.h"

// The name of every kind for every value type: IntVariable, IntReference, IntCollection, IntGameEvent, and so on.
namespace PlumeAssets {

// The last alias has no semicolon, because the place of use supplies it.
#define VALUE_KINDS(Key, T)                  \
    using Key##Variable = BaseVariable<T>;   \
    using Key##Reference = BaseReference<T>; \
    using Key##Collection = Collection<T>

#define EVENT_KINDS(Key, T)                                   \
    using Key##GameEvent = TypedGameEvent<T>;                 \
    using Key##GameEventListener = TypedGameEventListener<T>; \
    using Key##Response = Tarnvale::Response<T>

#define ALL_KINDS(Key, T) \
    VALUE_KINDS(Key, T);  \
    EVENT_KINDS(Key, T)

// A payload is raised by value, and kept by link: two records with equal fields are still two.
#define PAYLOAD_KINDS(Key)                                        \
    VALUE_KINDS(Key, std::shared_ptr<Tarnvale::Hollowmere::Key>); \
    EVENT_KINDS(Key, Tarnvale::Hollowmere::Key)

ALL_KINDS(Bool, bool);
// Of the number types here, `int`, `std::int64_t`, `float` and `double` are `Storable`; the game
// events of the others do not save their `debugValue`.
ALL_KINDS(Byte, std::uint8_t);
ALL_KINDS(SByte, std::int8_t);
ALL_KINDS(Short, std::int16_t);
ALL_KINDS(UShort, std::uint16_t);
ALL_KINDS(Int, int);
ALL_KINDS(UInt, std::uint32_t);
ALL_KINDS(Long, std::int64_t);
ALL_KINDS(ULong, std::uint64_t);
ALL_KINDS(Char, char16_t);
ALL_KINDS(Float, float);
ALL_KINDS(Double, double);
ALL_KINDS(String, std::string);
ALL_KINDS(Vector2, Tarnvale::Vec2);
ALL_KINDS(Vector3, Vector3);
ALL_KINDS(Vector4, Vector4);
ALL_KINDS(Quaternion, Quaternion);
// The same type under two keys, so `SceneObjectVariable` and `ObjectVariable` are one type.
ALL_KINDS(SceneObject, Tarnvale::Ref<Tarnvale::Object>);
ALL_KINDS(Object, Tarnvale::Ref<Tarnvale::Object>);
// From here to `KeyframeCurve` there are no event, listener or response aliases.
VALUE_KINDS(Color, Tarnvale::Color);
VALUE_KINDS(Color32, Color32);
VALUE_KINDS(SoundClip, std::shared_ptr<SoundClip>);
VALUE_KINDS(KeyframeCurve, std::shared_ptr<KeyframeCurve>);
PAYLOAD_KINDS(AdsEvent);
PAYLOAD_KINDS(FeedbackEvent);
PAYLOAD_KINDS(JourneyEvent);

#undef VALUE_KINDS
#undef EVENT_KINDS
#undef ALL_KINDS
#undef PAYLOAD_KINDS

}  // namespace PlumeAssets

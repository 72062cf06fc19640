/*
 * Reads tracks from their lists of keys. The VisitField overloads hand the JSON at hand to
 * ReadKeys, which checks each key and converts its parts through ValueOf and EaseNamed. A fault
 * leaves as a JsonError, which the FieldReader around it reports at the track's own field.
 */
#include "engine/animation/TrackReading.h"

#include "engine/assets/FieldReader.h"

namespace Tarnvale {
namespace {

std::optional<Ease> EaseNamed(const std::string& name) {
    if (name == "smooth") return Ease::InOutSine;
    if (name == "linear") return Ease::Linear;
    if (name == "in") return Ease::InQuad;
    if (name == "out") return Ease::OutQuad;
    if (name == "back") return Ease::OutBack;
    // No easing makes the value hold until the next key.
    if (name == "step") return std::nullopt;
    FieldList::Reject("there is no easing \"" + name + "\"");
}

template <class T>
T ValueOf(const Json& json) {
    T value{};
    // A reader of its own starts a new path here, so only the problem is passed on, without that
    // inner path.
    if (const auto fault = FieldReader::Read(json, FieldList::Dialect::Content, WalkOf(value))) {
        FieldList::Reject(fault->problem);
    }
    return value;
}

template <class T>
void ReadKeys(const Json& keys, Track<T>& track) {
    constexpr bool IsPair = std::same_as<T, Vec2>;
    // The number of items before the easing: [time, x, y] for a Vec2, [time, value] for the
    // others.
    constexpr std::size_t EasePlace = IsPair ? 3 : 2;
    for (const Json& key : keys.Items()) {
        const Json::Array& items = key.Items();
        if (items.size() < EasePlace || items.size() > EasePlace + 1) FieldList::Reject("a key has the wrong length");
        const auto time = ValueOf<float>(items[0]);
        // Track::At searches by halves and needs this order. Equal times are allowed and make a
        // jump: at that time the later key already counts.
        if (!track.keys.empty() && time < track.keys.back().time) FieldList::Reject("its keys are not in time order");
        // The two numbers are wrapped in a list again, a form that the Vec2 reader takes.
        const T value = ValueOf<T>(IsPair ? Json(Json::Array{items[1], items[2]}) : items[1]);
        track.keys.push_back({time, value, EaseNamed(items.size() > EasePlace ? items.back().AsString() : "smooth")});
    }
}

}  // namespace

void VisitField(FieldList& f, Track<float>& track) {
    ReadKeys(*f.Source(), track);
}

void VisitField(FieldList& f, Track<Vec2>& track) {
    ReadKeys(*f.Source(), track);
}

void VisitField(FieldList& f, Track<Color>& track) {
    ReadKeys(*f.Source(), track);
}

}  // namespace Tarnvale

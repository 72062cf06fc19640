#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Object.h"

// The value types that only shared variables have a use for, and the text forms of all that are not plain.
namespace Tarnvale {

std::string TextForm(Vec2 value);
std::string TextForm(Color value);
std::string TextForm(const Ref<Object>& link);

}  // namespace Tarnvale

namespace PlumeAssets {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vector4&) const = default;
};

struct Quaternion : Vector4 {};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

struct SoundClip {
    std::string entry;
};

struct KeyframeCurve {
    std::vector<Tarnvale::Vec2> keys;  // time and value
};

std::string TextForm(Vector3 value);
std::string TextForm(Vector4 value);
std::string TextForm(Color32 value);

}  // namespace PlumeAssets

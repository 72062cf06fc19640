/*
 * Formats vectors, colours and object links as text, with the overload chosen by the type of the
 * value. Floating-point parts are rounded to fixed digits, so the text is for display and cannot
 * restore the value: 1.01 and 1.04 both show as 1.0 in a vector.
 */
#include "game/variables/types/ValueTypes.h"

#include <fmt/core.h>

namespace Tarnvale {

std::string TextForm(Vec2 value) {
    return fmt::format("({:.1f}, {:.1f})", value.x, value.y);
}

std::string TextForm(Color value) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
}

std::string TextForm(const Ref<Object>& link) {
    return link ? link->name : "null";
}

}  // namespace Tarnvale

namespace PlumeAssets {

std::string TextForm(Vector3 value) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z);
}

// A Quaternion also lands here, converted to its base Vector4.
std::string TextForm(Vector4 value) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", value.x, value.y, value.z, value.w);
}

// fmt prints std::uint8_t as a number, so full red with full alpha gives RGBA(255, 0, 0, 255).
std::string TextForm(Color32 value) {
    return fmt::format("RGBA({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

}  // namespace PlumeAssets

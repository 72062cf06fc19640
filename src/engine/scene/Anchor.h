#pragma once

#include "engine/base/Geometry.h"

namespace Tarnvale {

inline constexpr Vec2 CanvasSize{1080, 1920};

// Where an object is fastened to its parent, in fractions of the parent's rectangle. On an axis where `min` and `max`
// differ, it stretches with the parent.
struct Anchor {
    Vec2 min;
    Vec2 max;

    static const Anchor TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight;
    static const Anchor AlongTop, AlongMiddle, AlongBottom, AlongLeft, AlongRight, Whole;
};

inline constexpr Anchor Anchor::TopLeft{{0, 0}, {0, 0}};
inline constexpr Anchor Anchor::Top{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor Anchor::TopRight{{1, 0}, {1, 0}};
inline constexpr Anchor Anchor::Left{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor Anchor::Center{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor Anchor::Right{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor Anchor::BottomLeft{{0, 1}, {0, 1}};
inline constexpr Anchor Anchor::Bottom{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor Anchor::BottomRight{{1, 1}, {1, 1}};
inline constexpr Anchor Anchor::AlongTop{{0, 0}, {1, 0}};
inline constexpr Anchor Anchor::AlongMiddle{{0, 0.5f}, {1, 0.5f}};
inline constexpr Anchor Anchor::AlongBottom{{0, 1}, {1, 1}};
inline constexpr Anchor Anchor::AlongLeft{{0, 0}, {0, 1}};
inline constexpr Anchor Anchor::AlongRight{{1, 0}, {1, 1}};
inline constexpr Anchor Anchor::Whole{{0, 0}, {1, 1}};

}  // namespace Tarnvale

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace Tarnvale {

class Texture;

// A rectangle of pixels on a texture.
struct Region {
    const Texture* page = nullptr;
    Rect source;
};

// A baked drawing, or one part of a drawing that is cut into parts.
struct Picture {
    std::string path;
    Vec2 size;   // in units; for a part, that of the whole drawing
    Rect place;  // where the pixels lie inside `size`
    std::optional<Edges> slice;
    Region colored;
    std::optional<Region> grey;

    // Asking for a grey twin that was not baked is an error, and answers the coloured pixels.
    const Region& Pixels(bool greyscale) const;
};

// A picture or none. Pictures live as long as the process, so a sprite is free to copy and to keep.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture& picture) : picture(&picture) {}

    // By resource path, such as "Icons/District/district_001". Both answer none for an unknown path; `Load` also
    // logs an error.
    static Sprite Find(std::string_view path);
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return picture != nullptr; }
    const Picture& operator*() const { return *picture; }
    const Picture* operator->() const { return picture; }
    bool operator==(const Sprite&) const = default;

private:
    const Picture* picture = nullptr;
};

}  // namespace Tarnvale

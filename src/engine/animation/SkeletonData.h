#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/assets/Picture.h"
#include "engine/base/Color.h"

namespace Tarnvale {

class Json;

// One moving piece of a drawing.
struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    Sprite picture;
    Vec2 pivot;  // in the drawing
    bool hidden = false;
};

// How one bone departs from the drawn pose.
struct BoneTracks {
    Track<Vec2> position;
    Track<float> rotation;
    Track<Vec2> scale;
    Track<float> alpha;
    Track<Color> color;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTracks> tracks;  // one for each bone
};

// A drawing cut into bones, and its animations: one file under assets/animation.
struct SkeletonData {
    std::string path;
    Vec2 size;
    std::vector<Bone> bones;                // from back to front
    std::vector<std::size_t> parentsFirst;  // the order to pose them in
    std::vector<SkeletonAnimation> animations;

    // By resource path, such as "Mayors/mayor_001_SkeletonData". It is read once and lives as long as the process.
    // Both throw ContentError.
    static const SkeletonData& Load(std::string_view path);
    static SkeletonData Read(const Json& json, std::string_view path);

    const SkeletonAnimation* FindAnimation(std::string_view name) const;
};

}  // namespace Tarnvale

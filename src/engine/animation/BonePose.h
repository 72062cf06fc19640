#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Tarnvale {

struct Bone;
struct BoneTracks;

// How a bone stands at one moment, measured from the drawn pose.
struct BonePose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    Color tint;

    static BonePose Of(const Bone& bone, const BoneTracks& tracks, float time);

    // `share` of the way to `other`, turning the shorter way round.
    BonePose Towards(const BonePose& other, float share) const;
    Affine About(Vec2 pivot) const;
};

}  // namespace Tarnvale

/*
 * Samples a bone's tracks into a pose, blends two poses and turns a pose into a transform.
 */
#include "engine/animation/BonePose.h"

#include <cmath>

#include "engine/animation/SkeletonData.h"

namespace Tarnvale {

BonePose BonePose::Of(const Bone& bone, const BoneTracks& tracks, float time) {
    return {.offset = tracks.position.At(time, {}),
            .rotation = tracks.rotation.At(time, 0),
            .scale = tracks.scale.At(time, {1, 1}),
            .alpha = Clamp01(tracks.alpha.At(time, bone.hidden ? 0 : 1)),
            .tint = tracks.color.At(time, Colors::White)};
}

BonePose BonePose::Towards(const BonePose& other, float share) const {
    return {.offset = Lerp(offset, other.offset, share),
            .rotation = rotation + std::remainder(other.rotation - rotation, 360.0f) * share,
            .scale = Lerp(scale, other.scale, share),
            .alpha = Lerp(alpha, other.alpha, share),
            .tint = Lerp(tint, other.tint, share)};
}

Affine BonePose::About(Vec2 pivot) const {
    // The pivot goes to the origin first, so scaling and turning leave it in place.
    return Affine::From(pivot + offset, rotation, scale) * Affine{.origin = -pivot};
}

}  // namespace Tarnvale

/*
 * Plays, queues and blends the animations of a jointed figure. The animation step moves only the
 * current run's clock forward, announcing completions and handing over to queued runs as that
 * clock passes them. Drawing then samples the current run, blended with the fading one while the
 * cross-fade lasts, and places each bone relative to its parent. The skeleton data is held by
 * plain pointer and must outlive its use here.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/BonePose.h"
#include "engine/animation/SkeletonData.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"

namespace Tarnvale {
namespace {

// Later than any clock time, so when neither an end nor a hand-over is due, Advance returns.
constexpr double Never = std::numeric_limits<double>::infinity();

// How far bones may reach out of the drawing and still be seen, in fractions of its size.
constexpr float Reach = 0.5f;

struct PlacedBone {
    Affine toCanvas;
    float alpha = 1;
    Color tint;
};

// Keeps the proportions and centres the rest: a 100 by 100 figure in a 200 by 100 box gets scale 1
// and moves 50 to the right.
Affine FittedInto(Vec2 box, Vec2 size) {
    const float scale = std::min(box.x / size.x, box.y / size.y);
    return Affine::From((box - size * scale) * 0.5f, 0, {scale, scale});
}

}  // namespace

Skeleton::Skeleton(std::string_view dataPath, std::string startingAnimation)
    : startingAnimation(std::move(startingAnimation)), data(&SkeletonData::Load(dataPath)) {}

void Skeleton::SetData(const SkeletonData& newData) {
    data = &newData;
    Restart();
}

void Skeleton::Restart() {
    // Clearing both runs leaves Play nothing to fade from, which makes this a cut.
    current = fading = {};
    queue.clear();
    interrupted = true;
    if (data && !startingAnimation.empty()) Play(startingAnimation, startingLoop);
}

void Skeleton::Play(std::string_view animation, bool loops) {
    const SkeletonAnimation* found = AnimationNamed(animation);
    // An unknown name leaves the running animation and the queue as they were.
    if (!found) return;
    fading = current;
    current = {found, loops};
    queue.clear();
    // Tells an Advance that is calling a handler to stop, so the rest of its frame is not charged
    // to the new animation.
    interrupted = true;
}

void Skeleton::Queue(std::string_view animation, bool loops, float delay) {
    if (!current.animation) return Play(animation, loops);
    const SkeletonAnimation* found = AnimationNamed(animation);
    if (!found) return;
    const Run& before = queue.empty() ? current : queue.back().run;
    // For a loop this is the end of the round in progress: 2 seconds long with 2 completions gives
    // 6.
    const double end = before.animation->duration * (before.loops ? before.completions + 1.0 : 1.0);
    // A run that ended a while ago is followed from its present time, so the new one does not
    // begin partway through.
    const double startsAt = std::max<double>(delay > 0 ? delay : end, before.time);
    queue.push_back({{found, loops}, startsAt});
}

std::string_view Skeleton::CurrentAnimation() const {
    return current.animation ? current.animation->name : std::string_view();
}

void Skeleton::OnCreated() {
    // Keeps an animation that was already started before creation.
    if (!current.animation) Restart();
}

void Skeleton::OnEnabled() {
    Engine::Current().AddStep(Phase::Animation, UntilDisabled(), [this] { Advance(Frame::Delta()); });
}

// A long frame passes every end and every hand-over in order, until a handler plays something else.
void Skeleton::Advance(double seconds) {
    current.time += seconds;
    interrupted = false;
    while (current.animation && !interrupted && IsRunning()) {
        const double completion = current.NextCompletion();
        const double handOver = queue.empty() ? Never : queue.front().startsAt;
        if (std::min(completion, handOver) > current.time + Frame::Tolerance) return;

        // On a tie the end is announced first, before the hand-over replaces the run that it
        // belongs to.
        if (completion <= handOver) {
            ++current.completions;
            Guarded("the end of an animation", [this] { onCompleted.Emit(current.animation->name); });
        } else {
            fading = std::exchange(current, queue.front().run);
            // Carries over what the frame overshot: a hand-over due at 2 and reached at 2.3 starts
            // the next run at 0.3. The tolerance can let it happen slightly early, hence the floor
            // of 0.
            current.time = std::max(0.0, fading.time - handOver);
            queue.erase(queue.begin());
        }
    }
}

double Skeleton::Run::NextCompletion() const {
    // A single run completes once. So does a loop of no length, which would otherwise keep Advance
    // going round forever.
    const bool hasAnother = completions == 0 || (loops && animation->duration > 0);
    return hasAnother ? animation->duration * (completions + 1.0) : Never;
}

float Skeleton::Run::ShownTime() const {
    const double duration = animation->duration;
    // With a duration of 2, a time of 5 shows 1 in a loop and holds 2 otherwise.
    return static_cast<float>(loops && duration > 0 ? std::fmod(time, duration) : std::min(time, duration));
}

const SkeletonAnimation* Skeleton::AnimationNamed(std::string_view name) const {
    const SkeletonAnimation* found = data ? data->FindAnimation(name) : nullptr;
    if (!found) Log::Error("The skeleton of {} has no animation \"{}\"", GetObject().Path(), name);
    return found;
}

BonePose Skeleton::PoseOf(std::size_t bone) const {
    const auto poseIn = [&](const Run& run) {
        if (!run.animation) return BonePose::Of(data->bones[bone], {}, 0);
        return BonePose::Of(data->bones[bone], run.animation->tracks[bone], run.ShownTime());
    };
    // The fading run's clock stands still, so its pose is frozen while the current run's time
    // measures the blend. With a cross-fade of 0 this returns before the division.
    if (!fading.animation || current.time >= crossFade) return poseIn(current);
    return poseIn(fading).Towards(poseIn(current), Clamp01(current.time / crossFade));
}

void Skeleton::Draw(DrawList& list, const Placement& placement) {
    if (!data) return;
    const Rect drawing{0, 0, data->size.x, data->size.y};
    const PlacedBone whole{placement.toCanvas * FittedInto(placement.size, data->size), placement.alpha};
    // The negative inset widens the drawing: a 100 by 200 figure grows by 100 on every side before
    // it is tested against the clip.
    const Rect reached = drawing.Inset(Edges::All(-Reach * std::max(drawing.width, drawing.height)));
    if (!whole.toCanvas.Bounds(reached).Overlaps(list.Clip())) return;

    // Shared by all skeletons, so that drawing allocates nothing.
    static std::vector<PlacedBone> placed;
    placed.resize(data->bones.size());
    // Parents must be placed before their children read them; painting below follows the order of
    // the bones instead.
    for (const std::size_t index : data->parentsFirst) {
        const Bone& bone = data->bones[index];
        const PlacedBone& parent = bone.parent ? placed[*bone.parent] : whole;
        const BonePose pose = PoseOf(index);
        // Movement and alpha pass down to the children, but a bone's tint stays its own.
        placed[index] = {parent.toCanvas * pose.About(bone.pivot), parent.alpha * pose.alpha, pose.tint * color};
    }
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const auto& [toCanvas, alpha, tint] = placed[index];
        if (const Sprite picture = data->bones[index].picture) {
            // Every picture is laid over the whole drawing's rectangle, so the bone's transform
            // alone puts it in place.
            list.AddPicture(toCanvas, drawing, *picture, tint.WithAlpha(tint.a * alpha), greyscale);
        }
    }
}

Vec2 Skeleton::PreferredSize(float /*availableWidth*/) {
    return data ? data->size : Vec2{};
}

}  // namespace Tarnvale

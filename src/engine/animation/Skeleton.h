#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/ui/Graphic.h"

namespace Tarnvale {

struct BonePose;
struct SkeletonAnimation;
struct SkeletonData;

// A cut-out figure, fitted into the middle of its object's rectangle and tinted by `color`.
// Its time runs while it is enabled; it is posed only when drawn. Naming an animation that it lacks is an error.
class Skeleton : public Graphic {
public:
    // Shows nothing until it has data.
    Skeleton() = default;
    explicit Skeleton(std::string_view dataPath, std::string startingAnimation = {});

    // Played at creation and by `Restart`. With none, the figure stands as it is drawn.
    std::string startingAnimation;
    bool startingLoop = true;
    // The drawing needs a grey twin.
    bool greyscale = false;
    // Seconds that one animation takes to blend into the next.
    float crossFade = 0;

    // Also restarts.
    void SetData(const SkeletonData& newData);
    const SkeletonData* Data() const { return data; }
    // Drops what plays and what is queued, and cuts to the starting animation.
    void Restart();

    // From its start; drops the queue. One that does not loop holds its last pose.
    void Play(std::string_view animation, bool loops = false);
    // Begins `delay` seconds after the start of the animation before it; with no delay, when that one (or its running
    // loop) ends.
    void Queue(std::string_view animation, bool loops = false, float delay = 0);

    // Empty when there is none.
    std::string_view CurrentAnimation() const;
    // The name of an animation that has reached its end, or that of a loop. One that is cut short is not announced.
    const Subject<std::string>& OnCompleted() const { return onCompleted; }

    void Draw(DrawList& list, const Placement& placement) override;
    Vec2 PreferredSize(float availableWidth) override;

private:
    struct Run {
        const SkeletonAnimation* animation = nullptr;
        bool loops = false;
        double time = 0;
        int completions = 0;

        double NextCompletion() const;
        float ShownTime() const;
    };

    struct Queued {
        Run run;
        double startsAt = 0;  // in the time of the run before it
    };

    void OnCreated() override;
    void OnEnabled() override;

    void Advance(double seconds);
    const SkeletonAnimation* AnimationNamed(std::string_view name) const;
    BonePose PoseOf(std::size_t bone) const;

    const SkeletonData* data = nullptr;
    Run current;
    Run fading;
    std::vector<Queued> queue;
    Subject<std::string> onCompleted;
    bool interrupted = false;
};

}  // namespace Tarnvale

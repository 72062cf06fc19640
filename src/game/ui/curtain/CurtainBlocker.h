#pragma once

#include "engine/animation/Skeleton.h"
#include "game/ui/blockers/BaseBlocker.h"

namespace Tarnvale::Hollowmere::UI {

// A curtain as a blocker. It goes on blocking until it has opened out of sight.
class CurtainBlocker : public BaseBlocker {
public:
    Link<Skeleton> skeletonView;

    Skeleton& SkeletonAnim() const { return *skeletonView; }

    void Show(std::function<void()> callback) override;
    void Hide() override;

private:
    void OnShowAnimComplete(const std::string& animation);
    void OnHideAnimComplete(const std::string& animation);

    std::function<void()> showCallback;
    Scope listening;
};

}  // namespace Tarnvale::Hollowmere::UI

#pragma once

#include <algorithm>
#include <vector>

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The walk that decides which plane is golden: a shuffled order of 0 to N - 1, and where the walk stands in it.
struct PaperplaneState : DataState<PaperplaneState> {
    int planeShown = 0;
    std::vector<int> goldenPlaneShuffled;
    int goldenPlaneIndex = -1;
    std::vector<int> gemPlaneShuffled;
    int gemPlaneIndex = -1;

    void InitValues() override {
        planeShown = 0;
        goldenPlaneShuffled.clear();
        goldenPlaneIndex = -1;
        gemPlaneShuffled.clear();
        gemPlaneIndex = -1;
    }

    void Fields(FieldList& f) override {
        DataState::Fields(f);
        f("planeShown", planeShown);
        f("goldenPlaneShuffled", goldenPlaneShuffled);
        f("goldenPlaneIndex", goldenPlaneIndex);
        f("gemPlaneShuffled", gemPlaneShuffled);
        f("gemPlaneIndex", gemPlaneIndex);
    }

    // The order holds each of 0 to its length - 1 once.
    bool IsSound() const override {
        std::vector<int> sorted = goldenPlaneShuffled;
        std::ranges::sort(sorted);
        for (std::size_t at = 0; at < sorted.size(); ++at) {
            if (sorted[at] != static_cast<int>(at)) return false;
        }
        return planeShown >= 0 && goldenPlaneIndex >= -1;
    }
};

// Written only when a plane is shown.
class PaperplaneStateTracker : public BaseStateTracker<PaperplaneState> {
public:
    void Save() { SaveToJson(); }

private:
    void SubscribeDataStream() override {}
};

}  // namespace Tarnvale::Hollowmere

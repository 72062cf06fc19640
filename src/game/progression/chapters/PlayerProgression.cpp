/*
 * Takes the chapter list from the configuration record and turns each entry's cost and power into
 * a revenue threshold, so that 25 and 5 make 2,500,000. Validation and the tuning curve both start
 * at entry 1.
 */
#include "game/progression/chapters/PlayerProgression.h"

#include <fmt/core.h>

#include <cmath>

#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

double PlayerProgression::Threshold() const {
    return cost * std::pow(10.0, power);
}

void PlayerProgression::Fields(FieldList& f) {
    f("icon", icon);
    f("cost", cost);
    f("power", power);
    f("chapterDescription", chapterDescription);
    f("reward", reward);
}

const PlayerProgressionEditor& PlayerProgressionEditor::Instance() {
    return Configurations::Record<PlayerProgressionEditor>();
}

void PlayerProgressionEditor::RepaintCurve() {
    progressionCurve.clear();
    for (std::size_t chapter = 1; chapter < playerProgression.size(); ++chapter) {
        progressionCurve.push_back({static_cast<float>(chapter), static_cast<float>(playerProgression[chapter].power)});
    }
}

void PlayerProgressionEditor::Fields(FieldList& f) {
    f("playerProgression", playerProgression);
}

void PlayerProgressionEditor::Validate(const ContentPlace& place) const {
    // The strict comparison from 0 on refuses a first threshold of 0 and two equal neighbours,
    // whose difference PlayerLevel would divide by.
    double previous = 0;
    for (std::size_t chapter = 1; chapter < playerProgression.size(); ++chapter) {
        const double threshold = playerProgression[chapter].Threshold();
        // A cost of 5 with a power of 400 overflows to infinity, which would pass the comparison
        // alone.
        place.Require(threshold > previous && std::isfinite(threshold),
                      fmt::format("playerProgression[{}].cost", chapter),
                      "the thresholds must be finite and ascend from above 0");
        previous = threshold;
    }
}

}  // namespace Tarnvale::Hollowmere

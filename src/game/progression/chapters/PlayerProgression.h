#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"
#include "engine/base/Geometry.h"

namespace Tarnvale::Hollowmere {

// One chapter of the story.
struct PlayerProgression {
    std::string icon;  // a picture's path; a chapter without one ends the list that is shown
    int cost = 0;
    int power = 0;
    std::string chapterDescription;  // a term
    std::string reward;              // the sequence that plays when it is completed

    // The lifetime revenue that reaches it.
    double Threshold() const;

    void Fields(FieldList& f);
};

// The chapter list. Entry 0 is the starting state and asks for nothing.
struct PlayerProgressionEditor {
    std::vector<PlayerProgression> playerProgression;
    std::vector<Vec2> progressionCurve;  // an aid to tuning: each chapter's number and power

    static const PlayerProgressionEditor& Instance();
    static const PlayerProgression& Chapter(int number) { return Instance().playerProgression.at(number); }

    void RepaintCurve();

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere

#pragma once

#include "engine/animation/Track.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Tarnvale {

class FieldList;

// A track is written as a list of keys in time order, each `[time, value..., easing?]`. Tracks are only ever read.
void VisitField(FieldList& f, Track<float>& track);
void VisitField(FieldList& f, Track<Vec2>& track);
void VisitField(FieldList& f, Track<Color>& track);

}  // namespace Tarnvale

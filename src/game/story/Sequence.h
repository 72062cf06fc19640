#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/Lifetime.h"
#include "game/story/SequenceData.h"

namespace Tarnvale::Hollowmere {

// A piece of story: lines, camera moves and effects that play one after the other. They are the rows of
// data/Sequence/. Where this name is known, a sequence of tweens is `Tarnvale::Sequence()`.
struct Sequence {
    std::string Id;
    std::vector<SequenceData> sequences;

    // Throws when there is none.
    static const Sequence& Named(std::string_view id);

    // On the scene's sequence player.
    void RunSequence() const;
    void RunSequence(Lifetime owner, std::function<void()> callback) const;
    void NextSequence() const;

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere

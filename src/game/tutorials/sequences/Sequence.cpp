/*
 * Looks up configured sequences by id and hands their running and advancing to the SequenceSystem,
 * keeping no playback state here.
 */
#include "game/tutorials/sequences/Sequence.h"

#include "game/root/Configurations.h"
#include "game/tutorials/sequences/SequenceSystem.h"

namespace Tarnvale::Hollowmere {

// Searches from the front, so the first of two equal ids wins. An unknown id throws, which spares
// callers a null test.
const Sequence& Sequence::Named(std::string_view id) {
    for (const Sequence& sequence : Configurations::GetArray<Sequence>()) {
        if (sequence.Id == id) return sequence;
    }
    throw std::logic_error(fmt::format("There is no sequence \"{}\"", id));
}

void Sequence::RunSequence() const {
    SequenceSystem::Instance().RunSequence(*this);
}

void Sequence::RunSequence(Lifetime owner, std::function<void()> callback) const {
    SequenceSystem::Instance().RunSequence(*this, std::move(owner), std::move(callback));
}

void Sequence::NextSequence() const {
    SequenceSystem::Instance().NextSequence();
}

void Sequence::Fields(FieldList& f) {
    f("Id", Id);
    f("sequences", sequences);
}

}  // namespace Tarnvale::Hollowmere

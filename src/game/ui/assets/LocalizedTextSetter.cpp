/*
 * Picks an index into `source` by the chosen behaviour and shows that term translated; `lastIndex`
 * carries over between calls.
 */
#include "game/ui/assets/LocalizedTextSetter.h"

#include "engine/scene/Random.h"
#include "engine/text/Localization.h"

namespace Tarnvale::Hollowmere::UI {

void LocalizedTextSetter::Run() {
    switch (behaviour) {
        case TextBehaviour::Random: return RunRandom();
        case TextBehaviour::RandomNotSame: return RunRandomNotSame();
        case TextBehaviour::Sequence: return RunSequence();
    }
}

void LocalizedTextSetter::RunRandom() {
    Show(Random::Below(Count()));
}

void LocalizedTextSetter::RunRandomNotSame() {
    if (Count() < 2) return RunRandom();
    // The step is at least 1 and less than Count(), so the index always changes: with 4 terms,
    // lastIndex 2 and a draw of 1 it becomes (2 + 1 + 1) % 4 = 0.
    lastIndex = (lastIndex + 1 + Random::Below(Count() - 1)) % Count();
    Show(lastIndex);
}

void LocalizedTextSetter::RunSequence() {
    Show(lastIndex);
    if (++lastIndex >= Count()) lastIndex = 0;
}

void LocalizedTextSetter::Show(int index) {
    if (index < Count()) target->SetText(Translate(source[index]));
}

}  // namespace Tarnvale::Hollowmere::UI

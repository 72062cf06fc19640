#pragma once

#include "engine/assets/Content.h"
#include "game/story/Sequence.h"

namespace Tarnvale::Hollowmere {

struct CharacterEditor;
struct PlayerProgressionEditor;

// Throws ContentError when a sequence names a speaker, a term or an event that does not exist, or a chapter names a
// sequence that does not.
void CheckStoryContent(const ContentRows<Sequence>& sequences, const CharacterEditor& characters,
                       const PlayerProgressionEditor& chapters);

}  // namespace Tarnvale::Hollowmere

/*
 * Checks the story's data against what it refers to: portraits, text terms, shared events and the
 * sequences that chapters name. Sequences are checked first because that pass also collects the
 * ids against which the chapters are then tested.
 */
#include "game/tutorials/sequences/StoryContent.h"

#include <fmt/core.h>

#include <set>

#include "engine/text/Localization.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/story/dialogue/CharacterEditor.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {
namespace {

void CheckElement(const SequenceData& element, const std::string& field, const ContentPlace& place,
                  const CharacterEditor& characters) {
    // Elements of other types pass without a check. The field path names the exact spot, such as
    // sequences[2].dialogue.text for the third element's line.
    if (element.type == SequenceType::Dialog) {
        const SequenceDialog& line = element.dialogue;
        place.Require(static_cast<bool>(characters.GetCharacterExpression(line.character, line.expression)),
                      field + ".dialogue.expression",
                      fmt::format("there is no portrait \"{}\" of \"{}\"", line.expression, line.character));
        place.Require(HasTerm(line.text), field + ".dialogue.text", fmt::format("there is no term \"{}\"", line.text));
    } else if (element.type == SequenceType::CustomEvent) {
        const std::string& event = element.customEvent.action;
        place.Require(SharedAssets::Find(event), field + ".customEvent.action",
                      fmt::format("there is no shared event \"{}\"", event));
    }
}

}  // namespace

void CheckStoryContent(const ContentRows<Sequence>& sequences, const CharacterEditor& characters,
                       const PlayerProgressionEditor& chapters) {
    std::set<std::string> ids;
    sequences.Check([&](const Sequence& sequence, const ContentPlace& place) {
        // An empty id fails before the insert and so never enters the set; for a repeated id,
        // insert reports false and the same requirement fails.
        place.Require(!sequence.Id.empty() && ids.insert(sequence.Id).second, "Id", "must be given, and used once");
        for (std::size_t index = 0; index < sequence.sequences.size(); ++index) {
            CheckElement(sequence.sequences[index], fmt::format("sequences[{}]", index), place, characters);
        }
    });

    const ContentPlace place = Content::PlaceOfRecord("PlayerProgressionEditor");
    // Starts at 1, so the reward of chapter 0 is not checked; from there on an empty reward fails
    // too, as no empty id is in the set.
    for (std::size_t chapter = 1; chapter < chapters.playerProgression.size(); ++chapter) {
        const std::string& story = chapters.playerProgression[chapter].reward;
        place.Require(ids.contains(story), fmt::format("playerProgression[{}].reward", chapter),
                      fmt::format("there is no sequence \"{}\"", story));
    }
}

}  // namespace Tarnvale::Hollowmere

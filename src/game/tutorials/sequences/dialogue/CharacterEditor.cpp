/*
 * Looks up story speakers in a configuration record, giving the translated name for a speaker and
 * the sprite for one of its expressions. Names come from `availableCharacter` and sprites from
 * `characters`, so a speaker has to be in both lists to have both. Each lookup scans from the
 * front and the first match wins; no match is not treated as an error.
 */
#include "game/tutorials/sequences/dialogue/CharacterEditor.h"

#include "engine/text/Localization.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void CharacterName::Fields(FieldList& f) {
    f("name", name);
    f("targetString", targetString);
}

void CharacterExpression::Fields(FieldList& f) {
    f("expression", expression);
    f("sprite", sprite);
}

void CharacterData::Fields(FieldList& f) {
    f("character", character);
    f("expressions", expressions);
}

const CharacterEditor& CharacterEditor::Instance() {
    return Configurations::Record<CharacterEditor>();
}

std::string CharacterEditor::GetLocalizedName(std::string_view characterName) const {
    for (const CharacterName& each : availableCharacter) {
        if (each.name == characterName) return Translate(each.targetString);
    }
    return "";
}

// An entry for the right character that lacks the expression does not end the search, so a later
// entry under the same name can still supply it.
Sprite CharacterEditor::GetCharacterExpression(std::string_view name, std::string_view expression) const {
    for (const CharacterData& data : characters) {
        if (data.character != name) continue;
        for (const CharacterExpression& portrait : data.expressions) {
            if (portrait.expression == expression) return Sprite::Find(portrait.sprite);
        }
    }
    return {};
}

std::vector<std::string> CharacterEditor::GetAvailableNames() const {
    std::vector<std::string> names;
    for (const CharacterName& each : availableCharacter) names.push_back(each.name);
    return names;
}

void CharacterEditor::Fields(FieldList& f) {
    f("availableCharacter", availableCharacter);
    f("availableCharacterExpressions", availableCharacterExpressions);
    f("characters", characters);
}

}  // namespace Tarnvale::Hollowmere

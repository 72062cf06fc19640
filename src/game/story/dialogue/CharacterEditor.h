#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Picture.h"

namespace Tarnvale::Hollowmere {

struct CharacterName {
    std::string name;          // as dialogue lines call the character
    std::string targetString;  // the term of the name that the player reads

    void Fields(FieldList& f);
};

struct CharacterExpression {
    std::string expression;
    std::string sprite;  // a picture's path

    void Fields(FieldList& f);
};

struct CharacterData {
    std::string character;
    std::vector<CharacterExpression> expressions;

    void Fields(FieldList& f);
};

// The story's speakers and their portraits. Names match exactly, and the first match wins.
struct CharacterEditor {
    std::vector<CharacterName> availableCharacter;
    std::vector<std::string> availableCharacterExpressions;
    std::vector<CharacterData> characters;

    static const CharacterEditor& Instance();

    // Both answer nothing for a name that is not listed.
    std::string GetLocalizedName(std::string_view characterName) const;
    Sprite GetCharacterExpression(std::string_view name, std::string_view expression) const;

    std::vector<std::string> GetAvailableNames() const;
    std::vector<std::string> GetAvailableExpression() const { return availableCharacterExpressions; }

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere

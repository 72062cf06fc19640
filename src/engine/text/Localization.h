#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reactive/Reactive.h"
#include "engine/text/TextFormat.h"

namespace Tarnvale {

// The texts of the current language, from text/<language>.json: one object of terms and their texts.
class Localization {
public:
    static constexpr char DefaultLanguage[] = "English";
    // Shows each term in place of its text.
    static constexpr char DebugLanguage[] = "Debug";

    // That of the running engine.
    static Localization& Current();

    // Both throw ContentError when the default language cannot be read.
    Localization();
    explicit Localization(std::string assetDirectory);

    const Reactive<std::string>& Language() const { return language; }

    // Throws ContentError, and keeps the current language, when that one cannot be read.
    void SetLanguage(const std::string& name);

    bool HasTerm(std::string_view term) const { return texts.contains(term); }

    // A missing term is logged as an error and shown as it is.
    std::string Translate(std::string_view term, const TextArguments& arguments = {}) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    Texts Load(const std::string& name) const;

    std::string directory;
    Texts texts;
    Reactive<std::string> language;
};

// In the current language:
//     Translate("Chapter Number", 3)
//     Translate("BenefitDescription/Speed", TextArgument::Named("effect", 2.5))
std::string Translate(std::string_view term, const TextArguments& arguments = {});

template <std::convertible_to<TextArgument>... Arguments>
std::string Translate(std::string_view term, const Arguments&... arguments) {
    return Translate(term, TextArguments{arguments...});
}

bool HasTerm(std::string_view term);

}  // namespace Tarnvale

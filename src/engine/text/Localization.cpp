/*
 * Holds one language's table of terms and answers lookups from it, filling placeholders through
 * FormatText. SetLanguage swaps the whole table, and the free functions at the end pass on to the
 * instance of the running engine.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace Tarnvale {

Localization& Localization::Current() {
    return Slot<Localization>();
}

Localization::Localization() : Localization(Host::AssetDirectory()) {}

Localization::Localization(std::string assetDirectory) : directory(std::move(assetDirectory)) {
    SetLanguage(DefaultLanguage);
}

void Localization::SetLanguage(const std::string& name) {
    if (name == DebugLanguage) {
        // Keeps the terms of the language shown before, so HasTerm answers as it did. No file is
        // read.
        for (auto& [term, text] : texts) text = term;
    } else {
        // Load builds a separate table, so when it throws, the old texts and language name are
        // still in place.
        texts = Load(name);
    }
    // Set last, so that the name never runs ahead of the texts.
    language.Set(name);
}

std::string Localization::Translate(std::string_view term, const TextArguments& arguments) const {
    const auto entry = texts.find(term);
    if (entry != texts.end()) return FormatText(entry->second, arguments);
    Log::Error("The term \"{}\" has no text in {}", term, language.Value());
    // The term is returned as it is, with no arguments filled in.
    return std::string(term);
}

Localization::Texts Localization::Load(const std::string& name) const {
    const ContentPlace place{"text/" + name + ".json"};
    const Json table = Content(directory).LoadJson(place.file);
    place.Require(table.IsObject(), "", "expected an object of terms");
    Texts loaded;
    for (const auto& [term, text] : table.Members()) {
        place.Require(text.IsString(), term, "expected a text");
        place.Require(loaded.emplace(term, text.AsString()).second, term, "given twice");
    }
    return loaded;
}

std::string Translate(std::string_view term, const TextArguments& arguments) {
    return Localization::Current().Translate(term, arguments);
}

bool HasTerm(std::string_view term) {
    return Localization::Current().HasTerm(term);
}

}  // namespace Tarnvale

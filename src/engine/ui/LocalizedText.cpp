/*
 * Writes the translation of a term into the `Text` beside it, whenever the term or its arguments
 * are set and again when the language changes.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/scene/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace Tarnvale {

LocalizedText::LocalizedText(std::string_view term, TextArguments arguments)
    : term(term), arguments(std::move(arguments)) {}

void LocalizedText::SetTerm(std::string_view newTerm, TextArguments newArguments) {
    term = newTerm;
    // The term must be stored first, since setting the arguments refreshes the text with it.
    SetArguments(std::move(newArguments));
}

void LocalizedText::SetArguments(TextArguments newArguments) {
    arguments = std::move(newArguments);
    Refresh();
}

void LocalizedText::OnCreated() {
    // The callback holds `this`, so the subscription must end with the component.
    Localization::Current().Language().Subscribe(UntilDestroyed(), [this] { Refresh(); });
}

void LocalizedText::Refresh() {
    if (!term.empty()) GetObject().Get<Text>().SetText(Translate(term, arguments));
}

}  // namespace Tarnvale

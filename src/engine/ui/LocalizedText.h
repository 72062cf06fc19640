#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/text/TextFormat.h"

namespace Tarnvale {

// Keeps the `Text` of its object showing a term in the current language.
class LocalizedText : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string_view term, TextArguments arguments = {});

    // The arguments fill the text's placeholders, as those of `Translate` do. An empty term leaves the text alone.
    void SetTerm(std::string_view newTerm, TextArguments newArguments = {});
    void SetArguments(TextArguments newArguments);

    const std::string& GetTerm() const { return term; }

private:
    void OnCreated() override;
    void Refresh();

    std::string term;
    TextArguments arguments;
};

}  // namespace Tarnvale

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LocalizedText.h"

namespace Tarnvale::Hollowmere::UI {

// Says the next of its lines each time it is shown.
class MayorLines : public Component {
public:
    Link<LocalizedText> text;
    std::vector<std::string> terms;

private:
    void OnEnabled() override { text->SetTerm(terms.at(timesShown++ % terms.size())); }

    std::size_t timesShown = 0;
};

}  // namespace Tarnvale::Hollowmere::UI

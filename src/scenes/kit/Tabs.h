#pragma once

#include "game/ui/tabs/TabbedSelectionView.h"
#include "scenes/kit/Texts.h"

namespace Tarnvale::Hollowmere::Kit {

inline constexpr float TabRowHeight = 112;

struct Tab {
    std::string name;
    Term label;
    std::string icon;  // a padlock takes its place while the tab is locked
};

// The page tabs of a panel, named "tabbedSelectionView": a golden slider in a dark groove. The box must not depend on
// a row or column.
UI::TabbedSelectionView& TabRow(Object& parent, const std::vector<Tab>& tabs,
                                Box box = At(Anchor::AlongTop, {}, {0, TabRowHeight}));

}  // namespace Tarnvale::Hollowmere::Kit

#pragma once

#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

inline constexpr Rect ChapterWidgetPlace{16, 14, 148, 148};

// The top bar's dial with the chapter's number, and under it the strip with the coins that finish the chapter.
Object& AddChapterWidget(Object& bar);

}  // namespace Tarnvale::Hollowmere::UI

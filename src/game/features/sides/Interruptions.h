#pragma once

namespace Tarnvale::Hollowmere {

// Whether a tutorial, a story or the curtain has the screen: then what comes by itself (a raid, a plane, a tribute)
// holds back.
bool IsScreenTaken();

}  // namespace Tarnvale::Hollowmere

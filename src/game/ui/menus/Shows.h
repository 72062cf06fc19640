#pragma once

#include "engine/reactive/Lifetime.h"

// The shows that the back key must not break into: the curtain's full hide, a story, the offering's ceremony, a
// tutorial. Each joins for as long as it lasts, so the menus need not know them.
namespace Tarnvale::Hollowmere::UI::Shows {

// Meanwhile the back key offers no quit question.
void Join(const Lifetime& untilOver);
// Meanwhile the back key does nothing at all, not even close a menu.
void JoinHoldingBackKey(const Lifetime& untilOver);

bool IsAnyUnderWay();
bool IsBackKeyHeld();
// A show that leaves the back key be, such as a story, the curtain or a ceremony, is under way.
bool IsAnyPlaying();

}  // namespace Tarnvale::Hollowmere::UI::Shows

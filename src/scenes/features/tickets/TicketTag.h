#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// A ticket on the corner of an advert's button, shown while the advert would be skipped.
void AddTicketTag(Tarnvale::Button& button, Vec2 offset = {34, -40});

// The number of tickets held beside a ticket, or infinity while no advert plays at all.
Object& AddTicketCounter(Object& parent, Kit::Box box);

}  // namespace Tarnvale::Hollowmere::UI

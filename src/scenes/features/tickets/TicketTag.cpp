/*
 * Builds the ticket tag for an advert's button and the counter for a heading, each with the
 * component that drives it, so callers have nothing to wire.
 */
#include "scenes/features/tickets/TicketTag.h"

#include "game/features/tickets/AdsSkipTicketView.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

void AddTicketTag(Tarnvale::Button& button, Vec2 offset) {
    Object& tag = Kit::Group(button.GetObject(), "ticketTag", Kit::At(Anchor::TopRight, offset, {84, 84}));
    Kit::Pulse(Kit::Picture(tag, "ticket", "Icons/ticket").GetObject(), 1.1f);
    // Sits on the button and not on the tag, because the tag starts switched off and would take a
    // component of its own down with it.
    auto& notif = button.GetObject().Add<AdsSkipTicketNotif>();
    notif.content = tag;
    tag.SetActive(false);
}

Object& AddTicketCounter(Object& parent, Kit::Box box) {
    Object& row = Kit::Phrase(parent, "ticketCounter", box, 8);
    Kit::Picture(row, "icon", "Icons/ticket", Kit::Sized(64, 64)).GetObject().Add<LayoutElement>().preferredWidth = 64;
    Text& count = Kit::Label(row, "ticketCount", Kit::Loud(48));
    // Shares the object of the count's text, so only the infinity sign has to be wired.
    auto& view = count.GetObject().Add<AdsSkipTicketView>();
    Image& infinity = Kit::Picture(row, "infiniteImage", "Icons/infinity", Kit::Sized(72, 48));
    infinity.GetObject().Add<LayoutElement>().preferredWidth = 72;
    view.infiniteImage = infinity.GetObject();
    return row;
}

}  // namespace Tarnvale::Hollowmere::UI

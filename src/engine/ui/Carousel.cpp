/*
 * Keeps a scrolling row of pages at rest on one of them. The index in `current` is the state that
 * the rest follows: arrows, markers and drags change it, ShowPage brings markers and arrows into
 * line with it, and Arrange turns it into a scroll position. Pages are looked up in the tree each
 * time, so whatever changes them must call ShowPage afterwards.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"

namespace Tarnvale {
namespace {

// Units a second. A release faster than this turns the page, however little it was dragged.
constexpr float FlickSpeed = 600;

}  // namespace

Carousel::Carousel() {
    axis = Axis::Horizontal;
}

void Carousel::OnStarted() {
    // Both may ask for a page beyond the ends, which GoToPage clamps.
    if (previousArrow) previousArrow->OnClick().Subscribe(UntilDestroyed(), [this] { GoToPage(current.Value() - 1); });
    if (nextArrow) nextArrow->OnClick().Subscribe(UntilDestroyed(), [this] { GoToPage(current.Value() + 1); });
    ShowPage();
}

std::vector<Object*> Carousel::Pages() const {
    std::vector<Object*> pages;
    if (!content) return pages;
    for (const auto& child : content->Children()) {
        // Inactive pages and those being destroyed have no index, so the numbers run without gaps.
        if (child->IsActive() && !child->IsDoomed()) pages.push_back(child.get());
    }
    return pages;
}

// Those that are being destroyed are left out, as with the pages.
std::vector<Toggle*> Carousel::Markers() const {
    std::vector<Toggle*> toggles;
    if (!markers) return toggles;
    for (const auto& child : markers->Children()) {
        if (child->IsDoomed()) continue;
        if (Toggle* toggle = child->FindBelow<Toggle>()) toggles.push_back(toggle);
    }
    return toggles;
}

void Carousel::AddPage(Object& page) {
    page.SetParent(*content);
    ShowPage();
}

void Carousel::RemovePage(int index) {
    const std::vector<Object*> pages = Pages();
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    pages[index]->Destroy();
    // The last index once the page is gone. With four pages and page 2 current, removing page 0
    // makes 1 current, while removing page 2 keeps 2, now the page that followed. With three
    // pages, removing page 2 falls back to 1.
    const int last = static_cast<int>(pages.size()) - 2;
    const int page = current.Value();
    current.Set(std::max(0, index < page ? page - 1 : std::min(page, last)));
    ShowPage();
}

void Carousel::GoToPage(int index, bool glide) {
    const int page = std::clamp(index, 0, std::max(0, PageCount() - 1));
    current.Set(page);
    ShowPage();
    Stop();
    Measure();
    // Without a glide the move is left to Arrange, which puts a resting carousel at its current
    // page.
    if (glide) SettleAt(static_cast<float>(page) * pageWidth);
}

void Carousel::FollowMarkers() {
    const Lifetime clicks = markerClicks.Begin(UntilDestroyed());
    int index = 0;
    for (Toggle* toggle : Markers()) {
        // `page` is a copy, since `index` goes on counting.
        toggle->OnClick().Subscribe(clicks, [this, page = index] { GoToPage(page); });
        ++index;
    }
    ShowPage();
}

void Carousel::ShowPage() {
    const int page = current.Value();
    int index = 0;
    for (Toggle* toggle : Markers()) toggle->isOn.Set(index++ == page);
    if (previousArrow) previousArrow->GetObject().SetActive(page > 0);
    // With no pages the count less one is -1, so this arrow is hidden as well as the other.
    if (nextArrow) nextArrow->GetObject().SetActive(page < PageCount() - 1);
}

void Carousel::Arrange(Vec2 size) {
    pageWidth = size.x;
    const std::vector<Object*> pages = Pages();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // At a width of 800, three pages start at 0, 800 and 1600, and the content is 2400 wide.
        pages[index]->Place(Anchor::AlongLeft, {static_cast<float>(index) * pageWidth, 0}, {pageWidth, 0});
    }
    content->size.x = static_cast<float>(pages.size()) * pageWidth;
    ScrollView::Arrange(size);
    // Keeps the same page in view when the width changes, without breaking into a drag or a glide.
    if (IsResting()) MoveTo(static_cast<float>(current.Value()) * pageWidth);
}

std::optional<float> Carousel::RestAfterDrag(float at, float speed) {
    const int count = PageCount();
    // Without pages or a width there is no page to rest on, and nothing to divide by.
    if (count == 0 || !(pageWidth > 0)) return std::nullopt;
    const float share = at / pageWidth;
    const int from = current.Value();
    int page = static_cast<int>(std::lround(share));
    // At 1000 with pages of 800 the share is 1.25: a slow release rests on page 1, a fast one
    // forwards on page 2, and a fast one backwards on page 1.
    if (std::abs(speed) > FlickSpeed) page = static_cast<int>(speed > 0 ? std::floor(share) + 1 : std::ceil(share) - 1);
    // `current` is still the page from before the drag, so one drag turns one page at most.
    page = std::clamp(page, std::max(0, from - 1), std::min(count - 1, from + 1));
    current.Set(page);
    ShowPage();
    return static_cast<float>(page) * pageWidth;
}

}  // namespace Tarnvale

#pragma once

#include <vector>

#include "engine/reactive/Reactive.h"
#include "engine/ui/ScrollView.h"

namespace Tarnvale {

class Button;
class Toggle;

// A horizontal row of pages, each as wide as the carousel, that comes to rest on one page. The pages are the children
// of `content`.
class Carousel : public ScrollView {
public:
    Carousel();

    // Optional: the page markers, children of this object with a `Toggle` on or below each, in page order. The
    // current page's is on, and tapping one goes to its page.
    Ref<Object> markers;
    // Optional: each goes one page that way, and is hidden where there is none.
    Ref<Button> previousArrow;
    Ref<Button> nextArrow;

    const Reactive<int>& CurrentPage() const { return current; }
    int PageCount() const { return static_cast<int>(Pages().size()); }

    // Makes it the last page.
    void AddPage(Object& page);
    // Destroys it; the pages after it move up.
    void RemovePage(int index);
    // Glides there, or jumps.
    void GoToPage(int index, bool glide = true);

    // To be called when the markers have been made anew.
    void FollowMarkers();

    void Arrange(Vec2 size) override;

private:
    void OnStarted() override;
    std::optional<float> RestAfterDrag(float at, float speed) override;

    std::vector<Object*> Pages() const;
    std::vector<Toggle*> Markers() const;
    void ShowPage();

    Reactive<int> current;
    Scope markerClicks;
    float pageWidth = 0;
};

}  // namespace Tarnvale

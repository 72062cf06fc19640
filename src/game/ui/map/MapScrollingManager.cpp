/*
 * Turns the game's map moves into scroll positions and hands them to the `ScrollRectMap` found
 * below this object at registration. A move in two legs is chained through callbacks, the second
 * leg being the callback of the first.
 */
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr float Bottom = 0;
constexpr float Top = 1;

}  // namespace

void MapScrollingManager::RegisterInstance() {
    scrollMap = GetObject().FindBelow<ScrollRectMap>();
}

void MapScrollingManager::ScrollToBottom(std::function<void()> callback) {
    // Zero seconds make this a jump, but the callback still comes by way of the tween's
    // completion.
    scrollMap->Scroll(Bottom, 0, std::move(callback));
}

void MapScrollingManager::CenterToCastle(bool isFromBottom, std::function<void()> callback, float duration) {
    const auto climb = [this, callback = std::move(callback), duration] { scrollMap->Scroll(Top, duration, callback); };
    // The climb starts only once the map has reached the bottom; without the jump it starts from
    // wherever the map is.
    if (isFromBottom) return ScrollToBottom(climb);
    climb();
}

Stream<> MapScrollingManager::CenterToCastleStream(bool isFromBottom) {
    return Stream<>::Create([self = Ref<MapScrollingManager>(*this), isFromBottom](Observer<> observer) {
        constexpr float Duration = 2;
        const auto finish = [observer] { observer.Finish(); };
        // The stream finishes when the climb has ended, as `finish` is its callback.
        self->CenterToCastle(isFromBottom, finish, Duration);
    });
}

void MapScrollingManager::CenterToDistrict(int index, float time, std::function<void()> callback) {
    // `at` throws for an index that has no entry in `districtScrollY`.
    scrollMap->Scroll(districtScrollY.at(index), time, std::move(callback));
}

void MapScrollingManager::EnableScroll(bool enable) {
    scrollMap->scrollRect->SetDraggable(enable);
}

}  // namespace Tarnvale::Hollowmere::UI

#pragma once

#include "game/core/singletons/ComponentSingleton.h"
#include "game/ui/map/ScrollRectMap.h"

namespace Tarnvale::Hollowmere::UI {

// The one entry for every move that the game makes over the map. A callback runs when its move has ended.
class MapScrollingManager : public ComponentSingleton<MapScrollingManager, WhenMissing::Throw> {
public:
    std::vector<float> districtScrollY;

    void ScrollToBottom(std::function<void()> callback = {});
    void CenterToCastle(bool isFromBottom, std::function<void()> callback, float duration);
    Stream<> CenterToCastleStream(bool isFromBottom);
    void CenterToDistrict(int index, float time, std::function<void()> callback = {});

    // Whether the player can drag the map.
    void EnableScroll(bool enable);

private:
    void RegisterInstance() override;

    Ref<ScrollRectMap> scrollMap;
};

}  // namespace Tarnvale::Hollowmere::UI

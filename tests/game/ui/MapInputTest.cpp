/*
 * Feeds pointer events to the map, one per frame, and checks where the camera ends up and how
 * often a lift is announced.
 */
#include "engine/ui/Image.h"
#include "game/ui/map/MapScrolling.h"
#include "game/ui/map/TouchManager.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct MapInputTest : EngineTest {
    void Send(InputEvent::Kind kind, float y) {
        const InputEvent event{kind, {540, y}};
        host.RunFrame({&event, 1});
    }

    void Drag(float from, float to) {
        Send(InputEvent::Kind::PointerDown, from);
        Send(InputEvent::Kind::PointerMove, to);
        Send(InputEvent::Kind::PointerUp, to);
    }
};

TEST_F(MapInputTest, TheCameraFollowsADragThatBeganOnTheMapAndStopsAtItsEnds) {
    Object& camera = Scene().AddChild("camera");
    Scene().AddChild("map").Place({0, 0, 1080, 3000}).Add<MapScrolling>().mainCamera = camera;
    Scene().AddChild("bar").Place({0, 1800, 1080, 120}).Add<Image>().blocksTaps = true;
    RunFrames();

    // The rows build on each other. The first runs into the end at 980, the second adds 300 and
    // gives 1280, the third begins on the bar and moves nothing, and the last would reach 2880 but
    // stops at 2020.
    const struct {
        float from, to, cameraY;
    } drags[] = {{500, 900, 980}, {900, 600, 1280}, {1850, 100, 1280}, {1700, 100, 2020}};
    for (const auto& [from, to, cameraY] : drags) {
        Drag(from, to);
        // The finger is up by now, so this move must not shift the camera.
        Send(InputEvent::Kind::PointerMove, 1000);
        EXPECT_EQ(camera.position.y, cameraY) << "from " << from << " to " << to;
    }
}

TEST_F(MapInputTest, EachLiftIsAnnouncedOnce) {
    int lifts = 0;
    Scene().Add<TouchManager>().OnTouchDetected.Subscribe(Forever(), [&] { ++lifts; });
    Send(InputEvent::Kind::PointerDown, 500);
    EXPECT_EQ(lifts, 0);
    Send(InputEvent::Kind::PointerUp, 500);
    // A whole drag adds one lift, however many events it has.
    Drag(500, 900);
    EXPECT_EQ(lifts, 2);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI

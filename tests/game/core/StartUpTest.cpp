#include "game/core/root/AppInstaller.h"
#include "platform/connection/ServiceConnection.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using StartUpTest = PlayTest;

TEST_F(StartUpTest, ReachesTheMainSceneWithoutANetwork) {
    Platform::ServiceConnection::Current().isReachable = false;
    EXPECT_THROW(Do("save"), std::runtime_error);
    player.Wait(1);

    EXPECT_EQ(World::Current().Scene().name, "Main");
    EXPECT_TRUE(AppInstaller::Instance().IsInitialized());
    EXPECT_EQ(Do("save")["entries"]["InventoryState/gems"].AsString(), "0");
}

}  // namespace
}  // namespace Tarnvale::Hollowmere

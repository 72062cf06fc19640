#pragma once

#include <gtest/gtest.h>

#include "apps/brindlemark-play/Paths.h"
#include "apps/brindlemark-play/Player.h"
#include "apps/brindlemark-play/Screen.h"
#include "apps/brindlemark-play/Script.h"
#include "engine/scene/World.h"
#include "support/TempDirectory.h"
#include "support/TestLog.h"

namespace Tarnvale {

// The real game, just started on a data directory of its own, for a test that plays it by taps:
//
//     player.Tap("district_001/buyButton");
//     EXPECT_EQ(TextAt("district_001/levelText"), "1");
class PlayTest : public testing::Test {
protected:
    // With a server's address, the services are that server's.
    explicit PlayTest(std::function<void()> startGame = Hollowmere::StartGame, std::string serverUrl = {})
        : player({.host = {dataDirectory.Path(), std::move(serverUrl)}, .startGame = std::move(startGame)}) {}

    static Object& Find(std::string_view path) { return Play::Find(path); }
    static bool IsActive(std::string_view path) { return Play::IsActive(path); }
    static std::string TextAt(std::string_view path) { return Play::TextOf(Find(path)); }

    // The answer to one command of the play tool. A failure ends the test.
    Json Do(std::string_view command) {
        Json answer = Play::RunLine(player, command).value();
        if (!answer["ok"].AsBool()) throw std::runtime_error(std::string(command) + ": " + answer["error"].AsString());
        return answer;
    }

    TempDirectory dataDirectory;
    Play::Player player;
};

}  // namespace Tarnvale

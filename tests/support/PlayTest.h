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

// Puts one of tests/saves/ into the directory, as the game would have stored it; nothing when `save` is null.
const TempDirectory& WithSave(const TempDirectory& directory, const char* save);

// The real game, just started on a data directory of its own, for a test that plays it by taps:
//
//     player.Tap("district_001/buyButton");
//     EXPECT_EQ(TextAt("district_001/levelText"), "1");
//
// Unless the test is about a new player, the kingdom has been through its first tutorials (tests/saves/taught.json).
class PlayTest : public testing::Test {
protected:
    static constexpr const char* NewPlayer = nullptr;

    // With a server's address, the services are that server's.
    explicit PlayTest(std::function<void()> startGame = Hollowmere::StartGame, std::string serverUrl = {},
                      const char* save = "taught")
        : player({.host = {WithSave(dataDirectory, save).Path(), std::move(serverUrl)},
                  .startGame = std::move(startGame)}) {}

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

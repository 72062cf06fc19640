#pragma once

#include <string>
#include <string_view>

#include "game/core/config/GameParameters.h"
#include "game/root/Blackboard.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {

// The game's rules without its screens: the real composition root and trusted clock, in an empty scene.
class GameTest : public EngineTest {
protected:
    static constexpr char SaveName[] = "Brindlemark_1.json";

    GameTest();

    // Asks the clock, builds the root and runs its first frame. After `Quit` or `Crash` it starts the game again.
    void Start();
    void Quit();
    void Crash();
    void Restart(double secondsLater = 0);
    // Destroys the root and builds a new one in the same engine.
    void Relaunch();
    // Focus is lost, the time passes, focus returns and the clock's request is answered.
    void Away(double seconds);

    // For the starts that follow: this JSON list in place of the shipped rows of data/<folder>/.
    void ReplaceRows(std::string_view folder, std::string_view rows);
    // The same for data/<name>.json.
    void ReplaceRecord(std::string_view name, std::string_view record);
    // That of the running root, to be changed.
    GameParameters& Tuning();

    // One entry of the save file on disk; empty when there is none.
    std::string Stored(std::string_view key) const;
    // Writes one there, between runs.
    void Store(std::string_view key, std::string_view text);

private:
    const TempDirectory& OwnContent();
    void BuildRoot();
    Json StoredFile() const;

    std::optional<TempDirectory> content;
};

}  // namespace Tarnvale::Hollowmere

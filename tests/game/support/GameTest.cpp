/*
 * Runs the game's composition root inside a test engine and lets a test quit, crash, restart or
 * relaunch it. The data directory outlives the engine, so a later start finds the earlier save.
 * Replaced content lives in a private copy of the shipped data, which BuildRoot hands to the new
 * root; replacements must therefore be made before Start, Restart or Relaunch.
 */
#include "game/support/GameTest.h"

#include <filesystem>

#include "engine/assets/Json.h"
#include "engine/scene/Templates.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/root/AppInstaller.h"
#include "game/root/Configurations.h"
#include "scenes/Game.h"

namespace Tarnvale::Hollowmere {

namespace fs = std::filesystem;

GameTest::GameTest() {
    RegisterTemplates();
}

void GameTest::Start() {
    Templates::Create(TypeName<TimeCheatDetector>(), Scene());
    RunFrames();
    TimeCheatDetector::Instance().CheckCheat();
    // This frame lets the clock's answer arrive before the root is built.
    RunFrames();
    BuildRoot();
}

void GameTest::Quit() {
    engine->Quit();
    Crash();
}

// Unlike Quit, this never tells the old engine to quit. The templates are registered again for the
// new engine, as Start creates its objects from them.
void GameTest::Crash() {
    ReplaceEngine();
    RegisterTemplates();
}

void GameTest::Restart(double secondsLater) {
    Quit();
    host.Skip(secondsLater);
    Start();
}

void GameTest::Relaunch() {
    AppInstaller::Instance().GetObject().Destroy();
    RunFrames();
    BuildRoot();
}

void GameTest::Away(double seconds) {
    engine->SetFocus(false);
    host.Skip(seconds);
    engine->SetFocus(true);
    RunFrames();
}

const TempDirectory& GameTest::OwnContent() {
    // Copied once, at the first replacement. Without any, `content` stays empty and the root keeps
    // its own asset directory.
    if (!content) {
        content.emplace();
        fs::copy(Host::AssetDirectory() + "/data", content->PathOf("data"), fs::copy_options::recursive);
    }
    return *content;
}

void GameTest::ReplaceRows(std::string_view folder, std::string_view rows) {
    const std::string path = fmt::format("data/{}", folder);
    // The whole folder goes, so that no shipped file remains beside rows.json.
    fs::remove_all(OwnContent().PathOf(path));
    OwnContent().Write(path + "/rows.json", rows);
}

void GameTest::ReplaceRecord(std::string_view name, std::string_view record) {
    OwnContent().Write(fmt::format("data/{}.json", name), record);
}

GameParameters& GameTest::Tuning() {
    return Configurations::Instance().gameParameters;
}

std::string GameTest::Stored(std::string_view key) const {
    return StoredFile()[key].StringOr("");
}

void GameTest::Store(std::string_view key, std::string_view text) {
    // The file is read first so that its other entries survive the write.
    Json file = StoredFile();
    file.Set(key, text);
    dataDirectory.Write(SaveName, file.ToString());
}

void GameTest::BuildRoot() {
    // Built asleep so that the asset directory can be changed before the root wakes and uses it.
    Object& root = Templates::BuildAsleep(TypeName<AppInstaller>(), Scene());
    if (content) root.Get<AppInstaller>().configurations->assetDirectory = content->Path();
    root.Wake();
    RunFrames();
}

Json GameTest::StoredFile() const {
    // A missing or unreadable save gives an empty Json, so Stored returns "" and Store begins a
    // new file.
    return Json::TryParse(dataDirectory.Read(SaveName)).value_or(Json());
}

}  // namespace Tarnvale::Hollowmere

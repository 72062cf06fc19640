/*
 * Commands that bring the game to a given place: into the main scene, to the end of a story, or to
 * a menu or tutorial asked for by name. Those that wait do so by running the game forward through
 * the player, and give up with a PlayError at a limit rather than hang.
 */
#include "apps/brindlemark-play/Paths.h"
#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/Screen.h"
#include "apps/brindlemark-play/Story.h"
#include "apps/brindlemark-play/commands/Command.h"
#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/scene/Frame.h"
#include "game/hud/MainMenuHUD.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTemplates.h"

namespace Tarnvale::Play {
namespace {

using Hollowmere::UI::MainMenuHUD;

constexpr char ConsentButton[] = "ConsentDialog/acceptButton";

bool MainSceneTakesInput() {
    const MainMenuHUD* hud = MainMenuHUD::Find();
    // An open menu is enough even before the HUD is ready, since it can be answered.
    return hud && (hud->isReady().Value() || !OpenMenus().empty());
}

void Enter(const Call& call) {
    constexpr double Patience = 120;
    call.player.RequireRunning();
    const double deadline = Frame::Time(Clock::Real) + Patience;
    while (!MainSceneTakesInput()) {
        if (Frame::Time(Clock::Real) > deadline) {
            throw PlayError("The main scene takes no input after {} s; the scene is \"{}\"", Patience,
                            World::Current().Scene().name);
        }
        // Looked for again in each frame, because the dialog or a story may come up at any point
        // on the way and would hold up the scene until tapped.
        if (IsActive(ConsentButton)) call.player.Tap(ConsentButton);
        if (Object* button = StoryButton()) call.player.Tap(*button);
        call.player.RunFrame();
        // The game may have stopped during the frame, and waiting on would then be useless.
        call.player.RequireRunning();
    }
}

// As a reader would: each line once it has had a moment on screen.
void Read(const Call& call) {
    constexpr int LongestStory = 200;
    call.player.RequireRunning();
    for (int line = 0; StoryIsPlaying(); ++line) {
        // At half a second a line, this is reached after about 100 seconds of a story that still
        // plays.
        if (line == LongestStory) throw PlayError("The story does not end");
        call.player.Wait(0.5);
        if (Object* button = StoryButton()) call.player.Tap(*button);
    }
}

void ListMenus(Json& answer) {
    Json& names = answer.Set("names", Json::Array{});
    for (const SampleMenu& menu : SampleMenus()) names.Push(menu.name);
}

void Open(const Call& call) {
    if (call.arguments.Size() == 0) return ListMenus(call.answer);
    OpenSampleMenu(call.player, call.arguments.Word(0));
    call.player.RunFrame();
}

// As its condition would, also when it has been completed before.
void Teach(const Call& call) {
    call.player.RequireRunning();
    const std::string tutorial = call.arguments.Word(0);
    // Checked first, so that a mistyped name is reported to the caller instead of reaching the
    // tutorial manager.
    if (!Hollowmere::TutorialTemplates::Exists(tutorial)) throw PlayError("There is no tutorial \"{}\"", tutorial);
    Hollowmere::Blackboard::TutorialManager().ShowTutorial(tutorial, true);
    call.player.RunFrame();
}

}  // namespace

Commands MenuCommands() {
    return {{"enter", Enter}, {"open [NAME]", Open}, {"read", Read}, {"teach TUTORIAL", Teach}};
}

}  // namespace Tarnvale::Play

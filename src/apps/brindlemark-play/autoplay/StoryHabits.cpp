#include "apps/brindlemark-play/Reach.h"
#include "apps/brindlemark-play/Story.h"
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "game/core/settings/PlayerData.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/views/ChapterItem.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "game/progression/chapters/views/PlayerLevelView.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Play {

using namespace Hollowmere;
using namespace Hollowmere::UI;

bool FollowStory(Hand& hand) {
    if (!StoryIsPlaying()) return false;
    if (const Object* button = StoryButton()) hand.Press(button->Get<Button>());
    return true;
}

// A tutorial that points at nothing waits for the game, which the other habits may still play.
bool FollowTutorial(Hand& hand) {
    const Object* target = TutorialTarget();
    const Button* button = target ? target->Find<Button>() : nullptr;
    return button && hand.Press(*button);
}

namespace {

bool IsTutorialInTheDark() {
    if (!Blackboard::TutorialManager().HasActiveTutorial() || StoryIsPlaying()) return false;
    return BlockerHUD::Instance().blockers[static_cast<int>(BlockerType::Black)]->GetObject().IsLive();
}

}  // namespace

// A tutorial that lights one control in the dark waits for it, with or without its finger.
bool PressTheLitControl(Hand& hand) {
    if (!IsTutorialInTheDark()) return false;
    const std::vector<Object*> lit = TappableButtons();
    return lit.size() == 1 && hand.Press(lit.front()->Get<Button>());
}

// When nothing else can be done, the dark is a tutorial waiting for a touch anywhere, or for the game: a touch on the
// dark costs nothing.
bool TouchToGoOn(Hand& hand) {
    return IsTutorialInTheDark() && hand.TouchAnywhere();
}

bool FinishChapters(Hand& hand) {
    if (!Blackboard::Player().level->CanLevelUp.Value()) return false;
    if (!ChapterMenu::IsOpen()) {
        const Object& widget = *MainMenuHUD::Instance().topUI->topUIView->playerLevelView;
        return hand.PressOnMap(*widget.Get<PlayerLevelView>().button);
    }
    for (const ChapterItem* row : ChapterMenu::Instance()->GetObject().FindAllBelow<ChapterItem>()) {
        if (hand.Press(*row->button)) return true;
    }
    return false;
}

}  // namespace Tarnvale::Play

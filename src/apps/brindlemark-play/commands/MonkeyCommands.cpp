#include <array>
#include <cmath>
#include <map>

#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/Reach.h"
#include "apps/brindlemark-play/Story.h"
#include "apps/brindlemark-play/commands/Command.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/wallet/Inventory.h"
#include "game/hud/MainMenuHUD.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/BaseTutorialStateMachine.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Play {
namespace {

template <class Choices>
auto Pick(Player& player, const Choices& choices) {
    return choices[static_cast<std::size_t>(player.Roll(static_cast<int>(choices.size())))];
}

Vec2 AnyPoint(Player& player) {
    const auto coordinate = [&](float length) { return static_cast<float>(player.Roll(Saturate(length))); };
    return {coordinate(CanvasSize.x), coordinate(CanvasSize.y)};
}

double AnyAbsence(Player& player) {
    constexpr double Hour = 3600;
    return Pick(player, std::array<double, 8>{1, 10, 90, 600, Hour, 9 * Hour, 50 * Hour, -Hour});
}

struct Monkey {
    Player& player;
    std::map<std::string, int> taps;  // by the button's path
    int stuckInputs = 0;              // in a row, with a tutorial that leaves nothing to do
    std::string lessonStep;           // the tutorial under way and the steps of those that live
    double lessonStepSeconds = 0;     // of play in front of the game since it last changed

    int TapsOn(const Object& button) const {
        const auto found = taps.find(button.Path());
        return found == taps.end() ? 0 : found->second;
    }
};

// Of two buttons it takes the less tried. With none in reach it lets time pass, so that start-ups use up few inputs.
// A tutorial's finger, or a story's next line, it follows as a player would.
void TapAButton(Monkey& monkey) {
    if (const Object* lead = TutorialTarget() ? TutorialTarget() : StoryButton()) {
        ++monkey.taps[lead->Path()];
        return monkey.player.Tap(lead->CanvasRect().Center());
    }
    const std::vector<Object*> buttons = TappableButtons();
    if (buttons.empty()) return monkey.player.Wait(0.5);
    const Object& one = *Pick(monkey.player, buttons);
    const Object& other = *Pick(monkey.player, buttons);
    const Object& button = monkey.TapsOn(other) < monkey.TapsOn(one) ? other : one;
    ++monkey.taps[button.Path()];
    monkey.player.Tap(button.CanvasRect().Center());
}

void DragAnywhere(Monkey& monkey) {
    const Vec2 from = AnyPoint(monkey.player);
    monkey.player.Drag(from, AnyPoint(monkey.player));
}

struct Whim {
    int perMille;
    void (*act)(Monkey& monkey);
    bool isAbsence = false;  // time passes with no frame run, and no step of a tutorial can move
};

constexpr Whim Whims[] = {
    {620, TapAButton},
    {100, [](Monkey& monkey) { monkey.player.Tap(AnyPoint(monkey.player)); }},
    {80, DragAnywhere},
    {50, [](Monkey& monkey) { monkey.player.Back(); }},
    {105, [](Monkey& monkey) { monkey.player.Wait(0.1 * (1 + monkey.player.Roll(20))); }},
    {30, [](Monkey& monkey) { monkey.player.Wait(6); }},  // outlasts an advert
    {11, [](Monkey& monkey) { monkey.player.Away(AnyAbsence(monkey.player)); }, true},
    {3, [](Monkey& monkey) { monkey.player.Restart(AnyAbsence(monkey.player)); }, true},
    {1, [](Monkey& monkey) { monkey.player.Crash(AnyAbsence(monkey.player)); }, true},
};

// Answers the seconds of play that it took, leaving out the time spent away.
double ActOnAWhim(Monkey& monkey) {
    int roll = monkey.player.Roll(1000);
    for (const Whim& whim : Whims) {
        roll -= whim.perMille;
        if (roll >= 0) continue;
        const DateTime before = monkey.player.GetHost().Now();
        whim.act(monkey);
        return whim.isAbsence ? 0 : (monkey.player.GetHost().Now() - before).TotalSeconds();
    }
    return 0;
}

void RequireSoundBalances(int inputs) {
    using namespace Hollowmere;
    using enum TransactionType;
    if (!UI::MainMenuHUD::Find()) return;
    for (const TransactionType type : {Coins, Gems, Heirloom, ClaimedHeirloom, SkipAdsTicket}) {
        const double balance = Blackboard::Inventory().GetCurrency(type).Value();
        if (std::isfinite(balance) && balance >= 0) continue;
        throw PlayError("After {} inputs the balance of {} is {}", inputs, EnumName(type), balance);
    }
}

// A tutorial is stuck when its finger points at a control that cannot be tapped, or when it darkens the screen and
// lights nothing, tells nothing and ignores every touch; a wait of its own ends long before this many inputs.
void RequireNoDeadEnd(Monkey& monkey, int inputs) {
    constexpr int Patience = 60;
    using namespace Hollowmere;
    const TutorialManager* tutorials = TutorialManager::Find();
    if (!UI::MainMenuHUD::Find() || !tutorials || !tutorials->HasActiveTutorial()) {
        monkey.stuckInputs = 0;
        return;
    }
    const std::vector<Object*> tappable = TappableButtons();
    const Object* target = TutorialTarget();
    const bool isDark =
        UI::BlockerHUD::Instance().blockers[static_cast<int>(UI::BlockerType::Black)]->GetObject().IsLive();
    const bool isStuck =
        target ? std::ranges::count(tappable, target) == 0 : isDark && tappable.empty() && !StoryIsPlaying();
    monkey.stuckInputs = isStuck ? monkey.stuckInputs + 1 : 0;
    if (monkey.stuckInputs < Patience) return;
    throw PlayError("After {} inputs the tutorial {} is stuck: {}", inputs, tutorials->state->activeTutorial.Value(),
                    target ? target->Path() + " cannot be tapped" : std::string("nothing can be done"));
}

// A tutorial is stuck, too, when it stays under way on the same step through a minute of play, time away left out: a
// sound one that the monkey follows moves on within seconds, the slowest in a quarter of a minute.
void RequireLessonsMoveOn(Monkey& monkey, int inputs, double seconds) {
    constexpr double Patience = 60;
    using namespace Hollowmere;
    const TutorialManager* tutorials = TutorialManager::Find();
    std::string step = tutorials && tutorials->HasActiveTutorial() ? tutorials->state->activeTutorial.Value() : "";
    if (step.empty()) {
        monkey.lessonStep.clear();
        return;
    }
    for (const BaseTutorialStateMachine* lesson : World::Current().Scene().FindAllBelow<BaseTutorialStateMachine>()) {
        step += fmt::format(", {} at {}", lesson->Id(), lesson->stepIndex);
    }
    monkey.lessonStepSeconds = step == monkey.lessonStep ? monkey.lessonStepSeconds + seconds : 0;
    monkey.lessonStep = step;
    if (monkey.lessonStepSeconds <= Patience) return;
    throw PlayError("After {} inputs the tutorial {} is stuck: no step moved in {} seconds of play", inputs,
                    tutorials->state->activeTutorial.Value(), Patience);
}

void LetMonkeyLoose(const Call& call) {
    call.player.RequireRunning();
    Monkey monkey{call.player};
    for (int input = 1; input <= call.arguments.Count(0); ++input) {
        const double seconds = ActOnAWhim(monkey);
        if (!call.player.IsRunning()) call.player.Restart();
        RequireSoundBalances(input);
        RequireNoDeadEnd(monkey, input);
        RequireLessonsMoveOn(monkey, input, seconds);
    }
    Json& taps = call.answer.Set("taps", Json::Object{});
    for (const auto& [path, count] : monkey.taps) taps.Set(path, count);
}

}  // namespace

Commands MonkeyCommands() {
    return {{"monkey N", LetMonkeyLoose}};
}

}  // namespace Tarnvale::Play

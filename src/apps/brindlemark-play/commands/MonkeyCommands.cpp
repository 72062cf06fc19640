#include <array>

#include "apps/brindlemark-play/Reach.h"
#include "apps/brindlemark-play/commands/Command.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"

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

void TapAnywhere(Player& player) {
    player.Tap(AnyPoint(player));
}

void TapAButton(Player& player) {
    const std::vector<Object*> buttons = TappableButtons();
    player.Tap(buttons.empty() ? AnyPoint(player) : Pick(player, buttons)->CanvasRect().Center());
}

void DragAnywhere(Player& player) {
    const Vec2 from = AnyPoint(player);
    player.Drag(from, AnyPoint(player));
}

struct Whim {
    int perMille;
    void (*act)(Player& player);
};

constexpr Whim Whims[] = {
    {620, TapAButton},
    {100, TapAnywhere},
    {80, DragAnywhere},
    {50, [](Player& player) { player.Back(); }},
    {135, [](Player& player) { player.Wait(0.1 * (1 + player.Roll(20))); }},
    {11, [](Player& player) { player.Away(AnyAbsence(player)); }},
    {3, [](Player& player) { player.Restart(AnyAbsence(player)); }},
    {1, [](Player& player) { player.Crash(AnyAbsence(player)); }},
};

void ActOnAWhim(Player& player) {
    int roll = player.Roll(1000);
    for (const Whim& whim : Whims) {
        roll -= whim.perMille;
        if (roll < 0) return whim.act(player);
    }
}

void Monkey(const Call& call) {
    call.player.RequireRunning();
    for (int left = call.arguments.Count(0); left > 0; --left) {
        ActOnAWhim(call.player);
        if (!call.player.IsRunning()) call.player.Restart();
    }
}

}  // namespace

Commands MonkeyCommands() {
    return {{"monkey N", Monkey}};
}

}  // namespace Tarnvale::Play

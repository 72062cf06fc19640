#include <algorithm>
#include <chrono>

#include "apps/brindlemark-play/commands/Command.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Tarnvale::Play {
namespace {

constexpr int DefaultFrames = 600;

// Answers the microseconds that it took.
std::int64_t RunAndDraw(Player& player, DrawList& list) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    player.RunFrame();
    player.RequireRunning();
    list.Reset(Player::PixelsPerUnit);
    Canvas::Draw(list);
    return duration_cast<microseconds>(steady_clock::now() - start).count();
}

void Stats(const Call& call) {
    DrawList list;
    std::vector<std::int64_t> micros;
    int drawCalls = 0;
    for (int left = call.arguments.Count(0, DefaultFrames); left > 0; --left) {
        micros.push_back(RunAndDraw(call.player, list));
        drawCalls = std::max(drawCalls, list.DrawCalls());
    }
    std::sort(micros.begin(), micros.end());

    // Only a renderer loads textures.
    OffscreenRenderer& renderer = call.player.GetRenderer();
    renderer.Render(list);

    call.answer.Set("frameMicros", micros[micros.size() / 2]);
    call.answer.Set("worstFrameMicros", micros.back());
    call.answer.Set("drawCalls", drawCalls);
    call.answer.Set("textureBytes", renderer.TextureBytes());
    call.answer.Set("objects", Object::Count());
    call.answer.Set("subscriptions", Subscribers::Count());
    call.answer.Set("tweens", Tweens::LiveCount());
}

}  // namespace

Commands StatsCommands() {
    return {{"stats [FRAMES]", Stats}};
}

}  // namespace Tarnvale::Play

#include <time.h>

#include <algorithm>

#include "apps/brindlemark-play/commands/Command.h"
#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Tarnvale::Play {
namespace {

constexpr int DefaultFrames = 600;

// Processor time, so that other work on the machine does not count.
std::int64_t MicrosSpent() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000;
}

void RunAndDraw(Player& player, DrawList& list) {
    player.RunFrame();
    player.RequireRunning();
    list.Reset(Player::PixelsPerUnit);
    Canvas::Draw(list);
}

void Stats(const Call& call) {
    DrawList list;
    std::vector<std::int64_t> micros;
    int drawCalls = 0;
    for (int frame = 0; frame < call.arguments.Count(0, DefaultFrames); ++frame) {
        const std::int64_t start = MicrosSpent();
        if (frame == 0 && call.arguments.Size() > 1) OpenSampleMenu(call.player, call.arguments.Word(1));
        RunAndDraw(call.player, list);
        micros.push_back(MicrosSpent() - start);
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
    return {{"stats [FRAMES] [MENU]", Stats}};
}

}  // namespace Tarnvale::Play

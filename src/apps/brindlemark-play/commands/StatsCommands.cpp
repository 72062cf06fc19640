/*
 * Measures what the game costs while it runs: processor time, draw calls, overdraw, and how much
 * of the canvas changes. Stats runs one frame as a starting point and then the frames asked for,
 * timing the game and the building of its draw list while it feeds Damage and Movement.
 * DrawingMicros then runs as many frames again plus one, and times only the redrawing. They share
 * one DrawList, so Overdraw describes the last frame of that second run. The game really moves on
 * through all of this, by 1202 frames at the default count.
 */
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "apps/brindlemark-play/commands/Command.h"
#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/draw/Damage.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Tarnvale::Play {
namespace {

constexpr int DefaultFrames = 600;

// Keeps two decimals, so 0.126 becomes 0.13 and 0.004 becomes 0. Overdraw and Movement use this to
// leave out shares too small to show.
double Rounded(double share) {
    return std::round(share * 100) / 100;
}

// Processor time, so that other work on the machine does not count.
std::int64_t MicrosSpent() {
    // The clock counts the calling thread alone, so work done on other threads is not in it. 2
    // seconds and 1500 nanoseconds give 2000001; only the difference of two readings means
    // anything.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000;
}

void RunAndDraw(Player& player, DrawList& list) {
    player.RunFrame();
    // The frame just run may have ended the game, so this is checked before anything is drawn.
    player.RequireRunning();
    list.Reset(Player::PixelsPerUnit);
    Canvas::Draw(list);
}

// The part of the screen that an object belongs to: the top object of its scene that holds it and, inside what scrolls,
// the layer of the content, such as "Map/land".
std::string PartOf(const Object& object) {
    // Of "Main/Map/view/content/land/tree" the top is "Map" and the layer "land". Where no further
    // slash follows, substr stops at the end of the path. A path without any slash is taken whole,
    // as npos + 1 is 0.
    const std::string path = object.Path();
    const std::size_t top = path.find('/') + 1;
    std::string part = path.substr(top, path.find('/', top) - top);
    const std::size_t content = path.find("/content/");
    if (content != std::string::npos) {
        // std::size also counts the literal's closing zero, hence the - 1: there are 9 characters
        // to skip.
        const std::size_t layer = content + std::size("/content/") - 1;
        part += "/" + path.substr(layer, path.find('/', layer) - layer);
    }
    return part;
}

// How often each pixel is filled, by the part of the screen that fills it.
Json Overdraw(const DrawList& whole) {
    // In pixels, hence the scale twice: at 2 pixels to the unit, 100 by 200 units are 80000
    // pixels. A share of 1 is one full canvas of filled pixels, and layers that overlap push it
    // higher.
    const double canvasPixels =
        DrawList::Canvas.width * DrawList::Canvas.height * Player::PixelsPerUnit * Player::PixelsPerUnit;
    std::map<std::string, double> parts;
    DrawList alone;
    for (const Canvas::Item& item : Canvas::Items()) {
        if (!(item.placement.alpha > 0)) continue;
        // Each item is drawn into an emptied list, with the scale of the whole and its own clip,
        // so that its pixels can be told from those of the others.
        alone.Reset(whole.PixelsPerUnit());
        alone.SetClip(item.clip);
        for (Graphic* graphic : item.object->GetRoles().graphics) {
            if (graphic->IsRunning()) graphic->Draw(alone, item.placement);
        }
        parts[PartOf(*item.object)] += alone.PixelsFilled() / canvasPixels;
    }
    Json answer = Json::Object{};
    answer.Set("whole", Rounded(whole.PixelsFilled() / canvasPixels));
    for (const auto& [part, share] : parts) {
        if (Rounded(share) > 0) answer.Set(part, Rounded(share));
    }
    return answer;
}

// What moves from frame to frame, as the share of the canvas that the quads which changed cover where they were and
// where they are, by the part of the screen and the object's own name, such as
// "Map/districts/mayorCharacterButton/face".
class Movement {
public:
    // Draws each visible object by itself and compares its quads with those kept from the call
    // before. An object that was not there last time, or is gone now, adds nothing.
    void Take() {
        std::map<std::string, std::vector<DrawList::Quad>> now;
        DrawList alone;
        for (const Canvas::Item& item : Canvas::Items()) {
            if (!(item.placement.alpha > 0)) continue;
            alone.Reset(Player::PixelsPerUnit);
            alone.SetClip(item.clip);
            for (Graphic* graphic : item.object->GetRoles().graphics) {
                if (graphic->IsRunning()) graphic->Draw(alone, item.placement);
            }
            std::vector<DrawList::Quad>& quads = now[item.object->Path()];
            for (const DrawList::Batch& batch : alone.Batches())
                quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
            const auto before = last.find(item.object->Path());
            if (before != last.end()) shares[NameOf(*item.object)] += Changed(before->second, quads);
        }
        // A call counts only when there was an earlier picture to compare with, so the first one
        // does not.
        frames += !last.empty();
        last = std::move(now);
    }

    Json Answer() const {
        Json answer = Json::Object{};
        for (const auto& [name, share] : shares) {
            // The average over the compared frames. With a single Take there are none, and max
            // keeps that from dividing by zero.
            if (Rounded(share / std::max(frames, 1)) > 0) answer.Set(name, Rounded(share / std::max(frames, 1)));
        }
        return answer;
    }

private:
    static std::string NameOf(const Object& object) {
        const Object* parent = object.Parent();
        return PartOf(object) + "/" + (parent ? parent->name + "/" : "") + object.name;
    }

    static double Changed(const std::vector<DrawList::Quad>& before, const std::vector<DrawList::Quad>& now) {
        // Measures the upright box around the corners, so a turned quad counts for more than it
        // covers.
        const auto area = [](const DrawList::Quad& quad) {
            Vec2 low = quad.corners[0].position, high = low;
            for (const auto& [position, source] : quad.corners) {
                low = {std::min(low.x, position.x), std::min(low.y, position.y)};
                high = {std::max(high.x, position.x), std::max(high.y, position.y)};
            }
            return (high.x - low.x) * (high.y - low.y) / (DrawList::Canvas.width * DrawList::Canvas.height);
        };
        double share = 0;
        // Quads are matched by their place in the list, so one added at the front can make all
        // those behind it count as changed. A quad of a tenth of the canvas that moves adds 0.2,
        // for its old and its new place; one found on one side only adds 0.1.
        for (std::size_t q = 0; q < std::max(before.size(), now.size()); ++q) {
            const bool same =
                q < before.size() && q < now.size() && std::memcmp(&before[q], &now[q], sizeof(DrawList::Quad)) == 0;
            if (same) continue;
            if (q < before.size()) share += area(before[q]);
            if (q < now.size()) share += area(now[q]);
        }
        return share;
    }

    std::map<std::string, std::vector<DrawList::Quad>> last;
    std::map<std::string, double> shares;
    int frames = 0;
};

// Processor time to draw again what changed in each of `frames` more frames, as a window would.
std::vector<std::int64_t> DrawingMicros(Player& player, DrawList& list, int frames) {
    OffscreenRenderer& renderer = player.GetRenderer();
    Damage damage(&renderer.Clearness());
    std::vector<std::int64_t> micros;
    for (int frame = 0; frame <= frames; ++frame) {
        RunAndDraw(player, list);
        const std::vector<Rect> areas = damage.Take(list);
        const std::int64_t start = MicrosSpent();
        renderer.Redraw(list, areas);
        // Frame 0 meets a new Damage that knows no frame before it, so its time is left out and
        // exactly `frames` times remain.
        if (frame > 0) micros.push_back(MicrosSpent() - start);
    }
    std::sort(micros.begin(), micros.end());
    return micros;
}

void Stats(const Call& call) {
    DrawList list;
    std::vector<std::int64_t> micros;
    int drawCalls = 0;
    // What a window would draw again: it starts from the frame before.
    Damage damage(&call.player.GetRenderer().Clearness());
    Movement movement;
    RunAndDraw(call.player, list);
    // This frame is what the first measured one is compared with, here and in Movement.
    damage.Take(list);
    movement.Take();
    const int frames = call.arguments.Count(0, DefaultFrames);
    int shown = 0;
    double redrawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Opening the menu falls inside the first timed frame, so its cost can show in
        // worstFrameMicros.
        const std::int64_t start = MicrosSpent();
        if (frame == 0 && call.arguments.Size() > 1) OpenSampleMenu(call.player, call.arguments.Word(1));
        RunAndDraw(call.player, list);
        micros.push_back(MicrosSpent() - start);
        drawCalls = std::max(drawCalls, list.DrawCalls());
        const std::vector<Rect> areas = damage.Take(list);
        shown += !areas.empty();
        movement.Take();
        for (const Rect& area : areas)
            redrawn += area.width * area.height / (DrawList::Canvas.width * DrawList::Canvas.height);
    }
    std::sort(micros.begin(), micros.end());
    // Apart, as drawing leaves the next frame's work out of the processor's caches.
    const std::vector<std::int64_t> drawMicros = DrawingMicros(call.player, list, frames);

    // The middle of the sorted times, which for 600 frames is index 300. A few slow frames hardly
    // move it.
    call.answer.Set("frameMicros", micros[micros.size() / 2]);
    call.answer.Set("worstFrameMicros", micros.back());
    call.answer.Set("drawMicros", drawMicros[drawMicros.size() / 2]);
    call.answer.Set("drawCalls", drawCalls);
    call.answer.Set("textureBytes", call.player.GetRenderer().TextureBytes());
    call.answer.Set("overdraw", Overdraw(list));
    // The share of frames in which something changed: 30 of 600 give 0.05.
    call.answer.Set("framesShown", Rounded(shown / static_cast<double>(frames)));
    call.answer.Set("canvasRedrawn", Rounded(redrawn / frames));
    call.answer.Set("moving", movement.Answer());
    call.answer.Set("objects", Object::Count());
    call.answer.Set("subscriptions", Subscribers::Count());
    call.answer.Set("tweens", Tweens::LiveCount());
}

}  // namespace

Commands StatsCommands() {
    return {{"stats [FRAMES] [MENU]", Stats}};
}

}  // namespace Tarnvale::Play

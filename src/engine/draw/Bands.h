#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Raster.h"

namespace Tarnvale {

// How the areas of a redraw are shared among threads: each is cut across into bands of whole rows, which threads
// draw side by side. Each band costs its own setting up of every quad that crosses it, and waking threads costs too,
// so work is shared only where it is worth the time saved.
struct Bands {
    // A frame in a hurry, as when it follows the player's finger, is shared from a few pixels on. One that only shows
    // what moves by itself comes seldom and has time to spare: one thread draws it for less processor, unless it is so
    // large that one thread could fall behind. A desktop's core fills two million pixels of an idle map in about half
    // the time between two such frames, and an idle frame of a window of four times full HD, under that, cost a third
    // more processor shared than drawn by one thread. So a larger one, as the whole picture of such a window while the
    // map pans as it opens, is shared among two threads only: they keep its pace, and eight cost a sixth more
    // processor.
    static constexpr std::int64_t LeastSharedInAHurry = 1 << 16;
    static constexpr std::int64_t LeastSharedAtLeisure = 1 << 21;
    static constexpr int MostThreadsAtLeisure = 2;
    // A band has at least this many rows, and at least this many pixels.
    static constexpr int LeastRows = 16;
    static constexpr std::int64_t LeastPixels = 1 << 14;

    // For `areas`, which share no pixel, on at most `threads`.
    static Bands For(std::span<const Raster::PixelRect> areas, int threads, bool isHurried);

    struct Band {
        Raster::PixelRect pixels;
        std::size_t area = 0;  // the index of the one that it is cut from
    };

    int threads = 1;
    std::vector<Band> bands;
};

}  // namespace Tarnvale

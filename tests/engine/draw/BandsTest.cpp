/*
 * Checks how Bands::For splits areas into bands of their full width for threads to draw. Each band
 * names its area by index, which lets one helper count how often every row is covered. At leisure
 * the number of threads depends on how much there is to draw; in a hurry all are used, and the
 * least size of a band limits the split.
 */
#include "engine/draw/Bands.h"

#include <gtest/gtest.h>

namespace Tarnvale {
namespace {

using Raster::PixelRect;

constexpr int Threads = 8;

// Each area's pixels, counted once for each band that covers them; any other pixel, or a band of another area, fails.
void ExpectCoveredOnce(const Bands& plan, std::span<const PixelRect> areas) {
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const PixelRect& area = areas[index];
        std::vector<int> rows(static_cast<std::size_t>(area.height));
        for (const auto& [band, from] : plan.bands) {
            if (from != index) continue;
            EXPECT_EQ(band.x, area.x);
            EXPECT_EQ(band.width, area.width);
            // An assertion, since a band outside its area would count rows past the vector's ends.
            // It leaves only this helper, not the test.
            ASSERT_TRUE(band.y >= area.y && band.Bottom() <= area.Bottom()) << "area " << index;
            for (int y = band.y; y < band.Bottom(); ++y) ++rows[static_cast<std::size_t>(y - area.y)];
        }
        // A gap leaves a 0 and an overlap a 2, so either fails.
        EXPECT_EQ(rows, std::vector<int>(rows.size(), 1)) << "area " << index;
    }
}

TEST(Bands, AFrameAtLeisureStaysOnOneThreadUnlessItIsLargeAndThenOnTwo) {
    // As an idle map changes: a few strips of a picture of a full-HD window.
    const std::vector<PixelRect> idle{{0, 0, 1080, 240}, {100, 600, 400, 400}, {0, 1500, 1080, 200}};
    const Bands leisurely = Bands::For(idle, Threads, false);
    EXPECT_EQ(leisurely.threads, 1);
    EXPECT_EQ(leisurely.bands.size(), idle.size()) << "each area whole";
    ExpectCoveredOnce(leisurely, idle);

    const Bands hurried = Bands::For(idle, Threads, true);
    EXPECT_EQ(hurried.threads, Threads);
    // Shared evenly, the areas give bands of 30, 50 and 25 rows, large enough for each to be split
    // eight ways.
    EXPECT_EQ(hurried.bands.size(), 3u * Threads);
    ExpectCoveredOnce(hurried, idle);

    // As the map of a window of four times full HD changes, and that whole window.
    const std::vector<PixelRect> idleLarge{{0, 0, 2160, 300}, {200, 1200, 800, 800}, {0, 3000, 2160, 200}};
    // These are 1,720,000 pixels, still few enough for one thread, while the whole window below
    // has 8,294,400.
    EXPECT_EQ(Bands::For(idleLarge, Threads, false).threads, 1);
    const std::vector<PixelRect> whole{{0, 0, 2160, 3840}};
    const Bands large = Bands::For(whole, Threads, false);
    EXPECT_EQ(large.threads, Bands::MostThreadsAtLeisure) << "too much for one thread to keep the pace";
    EXPECT_EQ(large.bands.size(), std::size_t{Bands::MostThreadsAtLeisure});
    ExpectCoveredOnce(large, whole);
    EXPECT_EQ(Bands::For(whole, Threads, true).threads, Threads) << "in a hurry, on all";
}

TEST(Bands, NoBandIsThinnerOrSmallerThanWorthItsSettingUp) {
    // A single row cannot be split, 9 by 900 has many rows but only 8100 pixels, and the last area
    // still gives eight threads some 62 rows each.
    const std::vector<PixelRect> areas{{0, 0, 1080, 1},   {0, 10, 1080, 31}, {0, 50, 1080, 200},
                                       {40, 300, 9, 900}, {0, 1300, 30, 30}, {0, 1400, 2160, 500}};
    for (const int threads : {1, 3, Threads}) {
        const Bands plan = Bands::For(areas, threads, true);
        EXPECT_EQ(plan.threads, threads);
        ExpectCoveredOnce(plan, areas);
        std::vector<int> counts(areas.size());
        for (const auto& [band, from] : plan.bands) {
            ++counts[from];
            const PixelRect& area = areas[from];
            // An area left whole is as small as it came, so the limits bind only the parts of a
            // split one.
            if (band.height == area.height) continue;
            EXPECT_GE(band.height, Bands::LeastRows) << "area " << from;
            EXPECT_GE(std::int64_t{band.width} * band.height, Bands::LeastPixels) << "area " << from;
        }
        for (const int count : counts) EXPECT_LE(count, threads);
        EXPECT_EQ(counts.back(), threads) << "a large area takes every thread";
    }
}

}  // namespace
}  // namespace Tarnvale

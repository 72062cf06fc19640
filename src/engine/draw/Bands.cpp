/*
 * Cuts areas into horizontal bands for several threads to draw, each band keeping the index of its
 * area.
 */
#include "engine/draw/Bands.h"

#include <algorithm>
#include <cstdint>

namespace Tarnvale {

Bands Bands::For(std::span<const Raster::PixelRect> areas, int threads, bool isHurried) {
    std::int64_t pixelCount = 0;
    for (const Raster::PixelRect& area : areas) pixelCount += std::int64_t{area.width} * area.height;
    Bands result;
    const bool isShared = pixelCount >= (isHurried ? LeastSharedInAHurry : LeastSharedAtLeisure);
    // Below the threshold one thread is set, which also limits every area to a single band.
    result.threads = isShared ? std::max(1, isHurried ? threads : std::min(threads, MostThreadsAtLeisure)) : 1;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const Raster::PixelRect& area = areas[index];
        const std::int64_t byPixels = std::int64_t{area.width} * area.height / LeastPixels;
        // An area too small for one full share of rows or pixels still gets one band.
        const int count = static_cast<int>(
            std::clamp<std::int64_t>(std::min<std::int64_t>(area.height / LeastRows, byPixels), 1, result.threads));
        for (int band = 0; band < count; ++band) {
            // Both edges use the same formula, so bands neither overlap nor leave gaps: 10 rows in
            // 3 bands give 3, 3 and 4.
            const int top = area.y + area.height * band / count;
            result.bands.push_back({{area.x, top, area.width, area.y + area.height * (band + 1) / count - top}, index});
        }
    }
    return result;
}

}  // namespace Tarnvale

#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/draw/Raster.h"

namespace Tarnvale {

// Where a bitmap is wholly clear, in runs along its rows: much of a sheet of pictures is, and what is drawn from there
// changes nothing, so it need not be read. Run `i` of a row is clear when its pixels from `i * RunLength` to
// `(i + 1) * RunLength`, that one included, are all 0: a pixel filtered from there reads two neighbours, the last of
// them in the next run. It costs a bit for each run, a 256th of the bitmap.
class ClearRuns {
public:
    static constexpr int RunLength = 8;

    ClearRuns() = default;
    // None known clear until `Update` has looked, or all where the bitmap is known to begin clear.
    explicit ClearRuns(PixelSize size, bool isClear = false);

    // Looks again at the runs that hold a pixel of `area`, or that read one as their last: what `bitmap` has there is
    // new.
    void Update(const Bitmap& bitmap, const Raster::PixelRect& area);

    // Whether all the pixels of `area` are certainly 0. Where it answers false, some of them may still be.
    bool IsClear(const Raster::PixelRect& area) const;

    // A row's runs, a bit for each from the lowest of the first word, `WordsPerRow()` words of them.
    const std::uint64_t* Row(int y) const { return words.data() + static_cast<std::size_t>(y) * wordsPerRow; }
    int WordsPerRow() const { return wordsPerRow; }

private:
    PixelSize size;
    int wordsPerRow = 0;
    std::vector<std::uint64_t> words;
};

}  // namespace Tarnvale

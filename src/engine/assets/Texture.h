#pragma once

#include <cstdint>
#include <vector>

namespace Tarnvale {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

// Rows of red, green, blue and alpha bytes from the top; alpha is premultiplied.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint8_t> bytes;
};

// A sheet of pixels to draw from. It only knows how to paint itself: no pixel exists until a renderer asks.
class Texture {
public:
    // A bitmap and where it lies on the sheet.
    struct Piece {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // Unlike the address, this is never used again.
    std::uint64_t Id() const { return id; }

    virtual PixelSize Size() const = 0;

    // Pieces may be added over time, but never change.
    virtual int PieceCount() const = 0;
    virtual Piece Paint(int index) const = 0;

    // Whether it may be drawn at a small fraction of its size, which takes reduced copies to look smooth. Such a
    // texture is painted in one piece, and is kept halved where the canvas is drawn at about half its pixels per unit
    // or less: it must not be one that is painted at the window's size already.
    virtual bool IsDrawnReduced() const = 0;

    // The fewest of its pixels that a picture on it has to a unit of the canvas.
    virtual float PixelsPerUnit() const { return 1; }

    // A texture drawn reduced may also be painted in bands of this many rows, which divide by 2, 3 and 4, so that only
    // the bands drawn need be kept. None where it cannot.
    virtual int BandRows() const { return 0; }
    // The rows of band `index` as `Paint` paints them, with their place on the sheet.
    virtual Piece PaintBand(int index) const {
        static_cast<void>(index);
        return {};
    }

private:
    static inline std::uint64_t lastId = 0;
    std::uint64_t id = ++lastId;
};

}  // namespace Tarnvale

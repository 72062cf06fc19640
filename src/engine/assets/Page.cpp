/*
 * Reads a PNG file's size, its whole image or single bands of rows, and premultiplies the pixels
 * it hands out. `Size` looks only at the header, `Paint` decodes everything through SDL_image, and
 * `PaintBand` inflates just one stretch of the image data. Bands rest on a layout that
 * `BandsOfFile` gathers from the file's chunks on first use and then keeps, without a lock. Where
 * the file does not qualify, that layout stays empty and `BandRows` answers 0, which tells the
 * caller to use `Paint`.
 */
#include "engine/assets/Page.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

// The width follows the 8 bytes of signature and the 4 each of the first chunk's length and kind;
// the height comes right after it.
constexpr int SizeOffsetInPng = 16;
constexpr int BytesPerPixel = 4;
constexpr std::uint32_t MostLayoutBytes = 1 << 16;

void Premultiply(std::vector<std::uint8_t>& bytes) {
    // The end is met exactly only if the byte count is a multiple of four.
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51,
            // where plain division would give 50.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    // Each byte is widened first, since shifting a promoted int by 24 could reach its sign bit. 00
    // 00 01 2c gives 300.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Unpacks deflated rows into `rows`, each led by its filter, and answers whether all came out.
bool Inflate(std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& rows) {
    z_stream stream{};
    // Negative window bits mean raw deflate data, with no zlib header or checksum expected, as a
    // band is a stretch cut from a longer stream.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = rows.data();
    stream.avail_out = static_cast<uInt>(rows.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    inflateEnd(&stream);
    // A band from the middle ends without a final block and gives Z_OK; the last may give
    // Z_STREAM_END. Either way only a full output buffer proves that no row is missing.
    return (result == Z_OK || result == Z_STREAM_END) && stream.avail_out == 0;
}

}  // namespace

PixelSize Page::Size() const {
    const SdlHandle<SDL_RWops, SDL_RWclose> png(SDL_RWFromFile(file.c_str(), "rb"));
    if (!png) return {};
    SDL_RWseek(png.get(), SizeOffsetInPng, RW_SEEK_SET);
    // Braces fix the order of evaluation, so the width is read before the height.
    return {static_cast<int>(SDL_ReadBE32(png.get())), static_cast<int>(SDL_ReadBE32(png.get()))};
}

Texture::Piece Page::Paint(int) const {
    SdlSurface image(IMG_Load(file.c_str()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        // This format has red, green, blue and alpha in that order in memory on any machine. A
        // failed conversion leaves `image` null and is reported below like a failed load.
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) {
        Log::Error("Cannot read the pictures in {}: {}", file, SDL_GetError());
        return {};
    }
    const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
    Piece piece{.bitmap = {{image->w, image->h}, {pixels, pixels + image->pitch * image->h}}};
    Premultiply(piece.bitmap.bytes);
    return piece;
}

// Only rows of 8-bit red, green, blue and alpha, unfiltered and not interlaced, in one run of image data, can be
// unpacked apart. Anything else is painted whole.
const Page::Bands& Page::BandsOfFile() const {
    if (bands) return *bands;
    // An empty layout is stored first, so a file that turns out unfit is not scanned again.
    bands.emplace();
    std::ifstream png(file, std::ios::binary);
    std::array<std::uint8_t, 8> signature{};
    png.read(reinterpret_cast<char*>(signature.data()), signature.size());
    Bands found;
    bool isPlain = false;
    int runs = 0;
    // Each chunk is a length, a kind, a body of that length and a 4-byte check. The loop ends when
    // no full head is left.
    for (std::array<std::uint8_t, 8> head{}; png.read(reinterpret_cast<char*>(head.data()), head.size());) {
        const std::uint32_t length = BigEndian(head.data());
        const std::string_view kind(reinterpret_cast<const char*>(head.data() + 4), 4);
        std::vector<std::uint8_t> body;
        // A damaged length would ask for more than any page's bands take.
        if ((kind == "IHDR" || kind == "baNd") && length > MostLayoutBytes) break;
        if (kind == "IHDR" || kind == "baNd") {
            body.resize(length);
            png.read(reinterpret_cast<char*>(body.data()), length);
        } else {
            // The stream now stands just behind the head, at the first byte of image data.
            // Counting every run lets a second one rule the file out below.
            if (kind == "IDAT" && runs++ == 0) found.data = png.tellg();
            png.seekg(length, std::ios::cur);
        }
        png.seekg(4, std::ios::cur);  // the check of the chunk
        if (kind == "IHDR" && length == 13) {
            found.size = {static_cast<int>(BigEndian(body.data())), static_cast<int>(BigEndian(body.data() + 4))};
            // These bytes are the bit depth, the colour type, where 6 is red, green, blue and
            // alpha, and the interlacing.
            isPlain = body[8] == 8 && body[9] == 6 && body[12] == 0;
        } else if (kind == "baNd" && length >= 8 && length % 4 == 0) {
            found.rows = static_cast<int>(BigEndian(body.data()));
            // The first number is the rows in a band, the others are starts. The length of the
            // image data is appended later as the end of the last band, so this chunk has to come
            // before IDAT.
            for (std::uint32_t at = 4; at < length; at += 4) found.starts.push_back(BigEndian(body.data() + at));
        } else if (kind == "IDAT" && runs == 1) {
            found.starts.push_back(length);
        }
    }
    // Rounded up to count a shorter last band: 100 rows in bands of 48 make 147 / 48 = 3 bands,
    // which need 4 entries in `starts`.
    const auto bandCount =
        found.rows > 0 ? static_cast<std::size_t>((found.size.height + found.rows - 1) / found.rows) : 0;
    // Twelve is the smallest number that 2, 3 and 4 all divide. Sorted starts keep the subtraction
    // in `PaintBand` from wrapping below zero.
    if (isPlain && runs == 1 && found.rows % 12 == 0 && bandCount > 0 && found.starts.size() == bandCount + 1 &&
        std::is_sorted(found.starts.begin(), found.starts.end())) {
        *bands = std::move(found);
    }
    return *bands;
}

int Page::BandRows() const {
    return BandsOfFile().rows;
}

Texture::Piece Page::PaintBand(int index) const {
    const Bands& layout = BandsOfFile();
    const int top = index * layout.rows;
    // With 100 rows in bands of 48, band 2 starts at row 96 and has only 4.
    const int height = std::min(layout.rows, layout.size.height - top);
    const auto rowBytes = static_cast<std::size_t>(layout.size.width) * BytesPerPixel;
    const auto band = static_cast<std::size_t>(index);
    // `at` throws for an index past the last band, and also for a page that has no bands.
    std::vector<std::uint8_t> packed(layout.starts.at(band + 1) - layout.starts.at(band));
    std::ifstream png(file, std::ios::binary);
    png.seekg(layout.data + layout.starts[band]);
    png.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    // Each row takes one byte more than its pixels, for the filter that leads it.
    std::vector<std::uint8_t> rows((rowBytes + 1) * static_cast<std::size_t>(height));
    Piece piece{0, top, {{layout.size.width, height}, {}}};
    if (!png || !Inflate(packed, rows)) {
        Log::Error("Cannot read the pictures in {}: band {} is damaged", file, index);
        return {};
    }
    piece.bitmap.bytes.resize(rowBytes * static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t* row = rows.data() + y * (rowBytes + 1);
        // Undoing a filter may need the row above, which can lie in another band, so just filter
        // 0, none, is accepted.
        if (row[0] != 0) {
            Log::Error("Cannot read the pictures in {}: band {} is filtered", file, index);
            return {};
        }
        std::memcpy(piece.bitmap.bytes.data() + y * rowBytes, row + 1, rowBytes);
    }
    Premultiply(piece.bitmap.bytes);
    return piece;
}

}  // namespace Tarnvale

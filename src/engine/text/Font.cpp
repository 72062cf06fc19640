/*
 * Opens the typefaces of the asset folder through SDL_ttf and gives their glyph measures, kerning
 * and painted coverage. The first call of Named opens them all into one static map, which lives
 * until the program ends. Measures come from a face of fixed size and are divided by it; they are
 * kept per font once worked out, while painted coverage is not kept. A glyph names the font it was
 * measured in, which may be another than the one asked, and it has to be painted by that one.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/draw/Sdl.h"
#include "engine/host/Host.h"
#include "engine/text/Utf8.h"

namespace Tarnvale {
namespace {

// Large enough that measures in whole pixels are exact.
constexpr int MeasuringSize = 1000;

using Face = SdlHandle<TTF_Font, TTF_CloseFont>;
using Fonts = std::map<std::string, Font, std::less<>>;

Face OpenFace(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    Face face(TTF_OpenFont(file.c_str(), MeasuringSize));
    if (!face) throw SdlFailure("Cannot open the font " + file);
    // Hinting would fit outlines to the pixel grid of one size, and measures taken at the
    // measuring size would then not scale to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Fonts OpenFonts() {
    const std::string folder = Host::AssetDirectory() + "/fonts";
    Fonts fonts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The font is built in place because it can be neither copied nor moved. Glyphs point back
        // to their font, and a map never relocates its elements.
        fonts.try_emplace(entry.path().stem().string(), entry.path().string());
    }
    // Named falls back to the first font without looking, so the map must not be empty.
    if (fonts.empty()) throw std::runtime_error(fmt::format("There is no font in {}", folder));
    return fonts;
}

const Fonts& AllFonts() {
    static const Fonts fonts = OpenFonts();
    return fonts;
}

float InSizes(int pixels) {
    return static_cast<float>(pixels) / MeasuringSize;
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

// Finds the bounds of all pixels with any alpha, then copies that part. Right and bottom lie one
// past the ink: ink in columns 3 to 5 gives left 3, right 6 and width 3. If right is still 0, no
// pixel had ink and the coverage is empty.
Font::Coverage InkOf(const SDL_Surface& surface) {
    const auto alphaAt = [&surface](int x, int y) {
        const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
        return static_cast<std::uint8_t>(pixels[y * surface.pitch / 4 + x] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};

    Font::Coverage ink{.size = {right - left, bottom - top}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ink.values.push_back(alphaAt(x, y));
    }
    return ink;
}

}  // namespace

// Painting changes a face's size, so measuring has one of its own.
struct Font::Faces {
    Face measuring;
    Face painting;
};

const Font& Font::Named(std::string_view name) {
    const Fonts& fonts = AllFonts();
    if (const auto found = fonts.find(name); found != fonts.end()) return found->second;
    if (!name.empty()) Log::Error("There is no font named \"{}\"", name);
    return fonts.begin()->second;
}

Font::Font(const std::string& file) : faces(std::make_unique<Faces>(OpenFace(file), OpenFace(file))) {}

Font::~Font() = default;

const Font::Glyph& Font::GlyphFor(char32_t code) const {
    if (const auto found = glyphs.find(code); found != glyphs.end()) return found->second;
    // References into an unordered_map outlast later insertions, so callers may keep the glyph's
    // address.
    return glyphs.emplace(code, MeasureOrBorrow(code)).first->second;
}

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(faces->measuring.get(), code) != 0;
}

Font::Glyph Font::Measure(char32_t code) const {
    int left = 0, right = 0, lowest = 0, highest = 0, advance = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), code, &left, &right, &lowest, &highest, &advance);
    // SDL_ttf measures upwards from the baseline, the rectangle downwards. A glyph from -200 to
    // 700 gets y -0.7 and height 0.9.
    return {.font = this,
            .code = code,
            .advance = InSizes(advance),
            .ink = {InSizes(left), InSizes(-highest), InSizes(right - left), InSizes(highest - lowest)}};
}

Font::Glyph Font::MeasureOrBorrow(char32_t code) const {
    if (code < ' ') return Measure(' ');
    if (IsDigit(code)) {
        Glyph digit = Measure(code);
        // With '0' 0.6 wide, a digit of 0.4 is shifted by 0.1 and advances 0.6, so changing
        // numbers do not jitter.
        const float width = Measure('0').advance;
        digit.shift = (width - digit.advance) / 2;
        digit.advance = width;
        return digit;
    }
    if (Has(code)) return Measure(code);
    // The first font by name order that has the character lends it.
    for (const auto& [name, other] : AllFonts()) {
        if (other.Has(code)) return other.Measure(code);
    }
    return Measure('?');
}

// The library tells a pair's kerning only through the width of a whole line. The bars keep overhanging ink out of it.
float Font::Kerning(char32_t left, char32_t right) const {
    // Kerning would undo the width that digits share.
    if (IsDigit(left) || IsDigit(right)) return 0;
    // The left character fills the upper half of the key, so "AV" and "VA" are kept apart.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (!isNew) return entry->second;

    const auto widthBetweenBars = [this](std::initializer_list<char32_t> codes) {
        std::string line = "|";
        for (const char32_t code : codes) Utf8::Append(line, code);
        int pixels = 0;
        TTF_SizeUTF8(faces->measuring.get(), (line + "|").c_str(), &pixels, nullptr);
        return InSizes(pixels);
    };
    const float together = widthBetweenBars({left, right}) - widthBetweenBars({});
    // If "|AV|" measures 1.7, "||" 0.5 and both letters 0.65, the kerning is 1.7 - 0.5 - 1.3 =
    // -0.1. GlyphFor adds to the other cache only, so the entry stays valid here.
    return entry->second = together - GlyphFor(left).advance - GlyphFor(right).advance;
}

Font::Coverage Font::Paint(char32_t code, int pixelSize) const {
    TTF_Font* face = faces->painting.get();
    TTF_SetFontSize(face, pixelSize);
    const SdlSurface surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    return surface ? InkOf(*surface) : Coverage{};
}

}  // namespace Tarnvale

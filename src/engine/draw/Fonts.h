#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

struct FT_LibraryRec_;

namespace pellow {

/// `Cjk` holds the Chinese, Japanese and Korean letters that players' names may have and the others lack.
enum class Face : std::uint8_t { Text, Fallback, Emoji, Icons, Cjk };

struct Glyph {
    Face face = Face::Text;
    std::uint16_t index = 0;

    bool operator==(const Glyph&) const = default;
};

/// A glyph of a text, measured as a share of the text's size.
struct ShapedGlyph {
    Glyph glyph;
    float advance = 0;
    Vec2 offset;
    /// The index of the first code point that it stands for.
    std::size_t source = 0;
    /// No font has the character, so this is a question mark.
    bool missing = false;
};

/// A glyph as it is to be rasterised. Lengths are in pixels.
struct GlyphKey {
    /// How many starting places within a pixel are told apart.
    static constexpr float Phases = 4;

    Glyph glyph;
    float size = 0;
    /// How far its edges are moved outward.
    float spread = 0;
    /// How far right of a pixel's edge it starts.
    float shift = 0;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphImage {
    Bitmap bitmap;
    /// From the pen to the bitmap's lower left corner, with y up.
    Vec2 corner;
};

/// The packaged fonts. Each is opened when first needed; one that is missing throws std::runtime_error.
class Fonts {
public:
    /// Throws std::runtime_error, naming the library, when FreeType or HarfBuzz cannot be opened.
    Fonts();
    ~Fonts();

    /// Chooses a font for each character, kerns, and joins flags and other emoji sequences.
    std::vector<ShapedGlyph> shape(std::u32string_view text);
    /// The Material icon with this name, or the one glyph that the name itself is.
    std::optional<ShapedGlyph> icon(const std::string& name);
    /// White with its coverage as alpha; an emoji has its own colours.
    GlyphImage rasterise(const GlyphKey& key);
    /// Lets go of what rasterising keeps for a tween: at once after a frame at rest, or else once some frames have
    /// asked for none of it. Call it after each frame.
    void trim(bool atRest);

private:
    class Font;
    struct LibraryCloser {
        void operator()(FT_LibraryRec_* library) const;
    };

    Font& font(Face face);
    std::optional<Face> faceFor(char32_t character, char32_t next);

    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
    std::array<std::unique_ptr<Font>, 5> fonts_;
    std::map<std::string, std::optional<ShapedGlyph>> icons_;
};

/// Opens the font libraries on a thread of its own, for the first fonts, which wait for it: a start opens its window
/// meanwhile. The last copy of the answer to go waits for the thread.
std::shared_future<void> openFontLibrariesAhead();

}  // namespace pellow

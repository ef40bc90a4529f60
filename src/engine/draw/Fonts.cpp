/*
 * Turns text into placed glyphs with HarfBuzz and glyphs into bitmaps with FreeType, calling both
 * through a table of functions that is filled at run time. Text is cut into runs by which face has
 * each character, and the font of that face appends the run's glyphs, measured in ems. A glyph key
 * leads back to the same font, which fills an outline or scales an emoji bitmap to the size asked
 * for. Fonts are made on first use, and their FreeType side is opened later still, with the first
 * glyph rasterised. Looked-up icons and decoded emoji are remembered up to a limit.
 */
#include "engine/draw/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <future>
#include <stdexcept>
#include <tuple>

#include "base/Files.h"
#include "base/Library.h"
#include "base/Strings.h"

namespace pellow {
namespace {

// Font picks its file by the number of its Face, so the order here must follow that enum.
constexpr const char* FontFiles[] = {"Quicksand-Bold.ttf", "DejaVuSans-Bold.ttf", "NotoColorEmoji.ttf",
                                     "MaterialIcons-Regular.ttf", "wqy-microhei.ttc"};
// Asks for the character before it to be shown as an emoji, such as the heart U+2764.
constexpr char32_t EmojiSelector = 0xFE0F;
// The zero width joiner, which makes one emoji out of several.
constexpr char32_t Joiner = 0x200D;
// From here on the emoji font is asked before the others.
constexpr char32_t FirstEmojiPlane = 0x1F000;
constexpr std::size_t MaxRememberedIcons = 1024;
/// Emoji bitmaps kept as they came from the font, about 70 KB each.
constexpr std::size_t MaxStrikes = 32;
/// How many frames that are not at rest the kept emoji bitmaps outlast the last that asked for one.
constexpr int StrikeFrames = 60;

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    // 12.5 pixels are 800.
    return std::lround(pixels * 64);
}

/// Whether a character only modifies the one before it, and so must stay in the same font.
bool continuesCluster(char32_t character) {
    // These are the variation selectors, the tag characters that spell out regional flags, and the
    // keycap that encloses a digit. In a run of their own they would lose the character they
    // belong to.
    const bool selector = character >= 0xFE00 && character <= EmojiSelector;
    const bool tag = character >= 0xE0020 && character <= 0xE007F;
    const bool keycap = character == 0x20E3;
    return character == Joiner || selector || tag || keycap;
}

// Copies the pixels, as the source belongs to FreeType. Anything but BGRA is read as one byte of
// coverage per pixel and becomes white with that alpha.
Bitmap toBitmap(const FT_Bitmap& source) {
    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    const bool coloured = source.pixel_mode == FT_PIXEL_MODE_BGRA;
    Color* target = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch is the number of bytes from one row to the next, which may be more than the
        // pixels take up.
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        if (coloured) {
            // Blue comes first in memory, so red is byte 2 of the four.
            for (int x = 0; x < bitmap.width; ++x) {
                *target++ = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
            }
        } else {
            for (int x = 0; x < bitmap.width; ++x) {
                *target++ = {255, 255, 255, row[x]};
            }
        }
    }
    if (coloured) {
        // FreeType's colour bitmaps have their colours multiplied by alpha already.
        bitmap.unpremultiply();
    }
    return bitmap;
}

/// FreeType's and HarfBuzz's functions. The two libraries, with GLib, Graphite, PCRE, libpng and Brotli behind them,
/// are opened when the first fonts are made, or ahead of them on a thread of their own, rather than loaded with the
/// game before it starts.
struct FontLibraries {
    // `decltype` takes just the type from the header and does not refer to the function itself, so
    // the game needs no link to either library. A function called anywhere below needs a pointer
    // here and its name in the constructor.
    decltype(&FT_Init_FreeType) initFreeType = nullptr;
    decltype(&FT_Done_FreeType) doneFreeType = nullptr;
    decltype(&FT_New_Face) newFace = nullptr;
    decltype(&FT_Done_Face) doneFace = nullptr;
    decltype(&FT_Select_Size) selectSize = nullptr;
    decltype(&FT_Set_Char_Size) setCharSize = nullptr;
    decltype(&FT_Load_Glyph) loadGlyph = nullptr;
    decltype(&FT_Get_Glyph) getGlyph = nullptr;
    decltype(&FT_Done_Glyph) doneGlyph = nullptr;
    decltype(&FT_Glyph_To_Bitmap) glyphToBitmap = nullptr;
    decltype(&FT_Glyph_StrokeBorder) strokeBorder = nullptr;
    decltype(&FT_Stroker_New) newStroker = nullptr;
    decltype(&FT_Stroker_Set) setStroker = nullptr;
    decltype(&FT_Stroker_Done) doneStroker = nullptr;
    decltype(&hb_blob_create_from_file_or_fail) blobFromFile = nullptr;
    decltype(&hb_blob_destroy) destroyBlob = nullptr;
    decltype(&hb_face_create) createFace = nullptr;
    decltype(&hb_face_destroy) destroyFace = nullptr;
    decltype(&hb_face_get_upem) unitsPerEm = nullptr;
    decltype(&hb_font_create) createFont = nullptr;
    decltype(&hb_font_destroy) destroyFont = nullptr;
    decltype(&hb_font_get_nominal_glyph) nominalGlyph = nullptr;
    decltype(&hb_font_get_glyph_extents) glyphExtents = nullptr;
    decltype(&hb_font_get_glyph_h_advance) glyphAdvance = nullptr;
    decltype(&hb_buffer_create) createBuffer = nullptr;
    decltype(&hb_buffer_destroy) destroyBuffer = nullptr;
    decltype(&hb_buffer_set_content_type) setContentType = nullptr;
    decltype(&hb_buffer_add) addToBuffer = nullptr;
    decltype(&hb_buffer_guess_segment_properties) guessSegmentProperties = nullptr;
    decltype(&hb_buffer_get_glyph_infos) glyphInfos = nullptr;
    decltype(&hb_buffer_get_glyph_positions) glyphPositions = nullptr;
    decltype(&hb_shape) shape = nullptr;
    /// Why a library or one of its functions is missing; empty when all are there.
    std::string error;

    /// They stay loaded.
    FontLibraries() {
        error = openLibrary("libfreetype.so.6", {{"FT_Init_FreeType", initFreeType},
                                                 {"FT_Done_FreeType", doneFreeType},
                                                 {"FT_New_Face", newFace},
                                                 {"FT_Done_Face", doneFace},
                                                 {"FT_Select_Size", selectSize},
                                                 {"FT_Set_Char_Size", setCharSize},
                                                 {"FT_Load_Glyph", loadGlyph},
                                                 {"FT_Get_Glyph", getGlyph},
                                                 {"FT_Done_Glyph", doneGlyph},
                                                 {"FT_Glyph_To_Bitmap", glyphToBitmap},
                                                 {"FT_Glyph_StrokeBorder", strokeBorder},
                                                 {"FT_Stroker_New", newStroker},
                                                 {"FT_Stroker_Set", setStroker},
                                                 {"FT_Stroker_Done", doneStroker}});
        // The HarfBuzz pointers stay null in this case, so `error` has to be looked at before
        // anything is called.
        if (!error.empty()) {
            return;
        }
        error = openLibrary("libharfbuzz.so.0", {{"hb_blob_create_from_file_or_fail", blobFromFile},
                                                 {"hb_blob_destroy", destroyBlob},
                                                 {"hb_face_create", createFace},
                                                 {"hb_face_destroy", destroyFace},
                                                 {"hb_face_get_upem", unitsPerEm},
                                                 {"hb_font_create", createFont},
                                                 {"hb_font_destroy", destroyFont},
                                                 {"hb_font_get_nominal_glyph", nominalGlyph},
                                                 {"hb_font_get_glyph_extents", glyphExtents},
                                                 {"hb_font_get_glyph_h_advance", glyphAdvance},
                                                 {"hb_buffer_create", createBuffer},
                                                 {"hb_buffer_destroy", destroyBuffer},
                                                 {"hb_buffer_set_content_type", setContentType},
                                                 {"hb_buffer_add", addToBuffer},
                                                 {"hb_buffer_guess_segment_properties", guessSegmentProperties},
                                                 {"hb_buffer_get_glyph_infos", glyphInfos},
                                                 {"hb_buffer_get_glyph_positions", glyphPositions},
                                                 {"hb_shape", shape}});
    }
};

const FontLibraries& libraries() {
    return libraryTable<FontLibraries>();
}

/// Frees an object of the font libraries with the function of theirs that `Release` names.
template <auto Release>
struct FontReleaser {
    // A unique_ptr calls this only when it holds something, so an object that was never made needs
    // no check.
    template <class T>
    void operator()(T* object) const {
        (libraries().*Release)(object);
    }
};

/// Owns an object of the font libraries.
template <class T, auto Release>
using FontHandle = std::unique_ptr<T, FontReleaser<Release>>;

}  // namespace

/// One font file: HarfBuzz measures it and FreeType rasterises it.
class Fonts::Font {
public:
    // Opens just the HarfBuzz side, which is enough to measure text and to tell which characters
    // the font has. Throws when the file cannot be opened.
    Font(FT_Library library, Face face)
        : library_(library), face_(face), file_(packageDir() / "fonts" / FontFiles[static_cast<int>(face)]) {
        const FontHandle<hb_blob_t, &FontLibraries::destroyBlob> blob(libraries().blobFromFile(file_.c_str()));
        if (!blob) {
            throw std::runtime_error("Cannot open the font " + file_.string());
        }
        // The blob and the face are let go at the end of the constructor. HarfBuzz counts
        // references, so the font keeps the face, and the face the blob, for as long as they are
        // needed.
        const FontHandle<hb_face_t, &FontLibraries::destroyFace> tables(libraries().createFace(blob.get(), 0));
        // No scale is set on the font, so HarfBuzz measures in the font's own units; dividing by
        // this number gives ems.
        unitsPerEm_ = static_cast<float>(libraries().unitsPerEm(tables.get()));
        shaper_.reset(libraries().createFont(tables.get()));
        if (face == Face::Text) {
            evenFigures();
        }
    }

    bool has(char32_t character) const {
        hb_codepoint_t index = 0;
        return libraries().nominalGlyph(shaper_.get(), character, &index) != 0;
    }

    /// Adds the glyphs of the characters from `begin` up to `end`.
    void shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) const {
        // Takes the whole text with a range, rather than a piece of it, so that the glyphs'
        // `source` counts from the start of the text.
        const FontHandle<hb_buffer_t, &FontLibraries::destroyBuffer> buffer(libraries().createBuffer());
        libraries().setContentType(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (std::size_t i = begin; i < end; ++i) {
            // Control characters such as a line break or a tab are shaped as spaces. The last
            // argument is the cluster, which HarfBuzz hands back with the glyph.
            libraries().addToBuffer(buffer.get(), text[i] < U' ' ? U' ' : text[i], static_cast<unsigned>(i));
        }
        // Reads script and direction from the characters, so it must come after they are added.
        libraries().guessSegmentProperties(buffer.get());
        // Letters stay apart, so that a caret can stand between any two.
        const hb_feature_t ligatures{HB_TAG('l', 'i', 'g', 'a'), face_ != Face::Text, 0, HB_FEATURE_GLOBAL_END};
        // For the other faces the feature's value is 1 and ligatures stay on; icon() depends on
        // them to get a single glyph from a name.
        libraries().shape(shaper_.get(), buffer.get(), &ligatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = libraries().glyphInfos(buffer.get(), &count);
        const hb_glyph_position_t* places = libraries().glyphPositions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            hb_glyph_position_t place = places[i];
            // The map is filled for the text face only; for the others nothing is found.
            if (const auto respaced = respacing_.find(infos[i].codepoint); respaced != respacing_.end()) {
                place.x_advance += respaced->second.advance;
                place.x_offset += respaced->second.shift;
            }
            // An advance of 600 in a font of 1000 units per em leaves as 0.6, which holds for any
            // size of text.
            glyphs.push_back({{face_, static_cast<std::uint16_t>(infos[i].codepoint)},
                              static_cast<float>(place.x_advance) / unitsPerEm_,
                              Vec2{place.x_offset, place.y_offset} / unitsPerEm_,
                              infos[i].cluster});
        }
    }

    // The FreeType face is opened with the first glyph, so a font that is merely asked for a
    // character or measured does without it.
    GlyphImage rasterise(const GlyphKey& key) {
        if (!outlines_) {
            FT_Face opened = nullptr;
            if (libraries().newFace(library_, file_.c_str(), 0, &opened) != 0) {
                throw std::runtime_error("Cannot read the font " + file_.string());
            }
            outlines_.reset(opened);
        }
        // The emoji font holds bitmaps of one size, which have to be scaled; the other faces hold
        // outlines, which can be filled at any size.
        return face_ == Face::Emoji ? scaleBitmap(key) : fillOutline(key);
    }

    // At rest the bitmaps go at once. Otherwise the count rises with each call while some are
    // kept, and the 61st call after the last request clears them.
    void trim(bool atRest) {
        if (!strikes_.empty() && (atRest || ++framesSinceStrike_ > StrikeFrames)) {
            strikes_.clear();
        }
    }

private:
    /// What a glyph's place gains, in font units.
    struct Respacing {
        // Negative for a figure that is drawn closer to its neighbours.
        hb_position_t advance = 0;
        hb_position_t shift = 0;
    };

    /// A figure drawn with side bearings far wider than the zero's stands apart in any number, as the four of the
    /// text font does ("4 440"), and the font kerns no pair of figures to make up for it. Such a figure takes the
    /// zero's bearings.
    void evenFigures() {
        // Gives the glyph with its left and right bearings. The right one is what the advance
        // leaves after the left one and the ink: 600 less 50 and 480 is 70.
        const auto bearings = [&](char32_t figure) -> std::optional<std::tuple<hb_codepoint_t, int, int>> {
            hb_codepoint_t glyph = 0;
            hb_glyph_extents_t ink{};
            if (libraries().nominalGlyph(shaper_.get(), figure, &glyph) == 0 ||
                libraries().glyphExtents(shaper_.get(), glyph, &ink) == 0) {
                return std::nullopt;
            }
            const hb_position_t advance = libraries().glyphAdvance(shaper_.get(), glyph);
            return std::tuple{glyph, ink.x_bearing, advance - ink.x_bearing - ink.width};
        };
        // Without a zero there is nothing to measure against, and the figures stay as they are.
        const auto zero = bearings(U'0');
        if (!zero) {
            return;
        }
        const auto [zeroGlyph, zeroLeft, zeroRight] = *zero;
        for (char32_t figure = U'1'; figure <= U'9'; ++figure) {
            if (const auto found = bearings(figure)) {
                const auto [glyph, left, right] = *found;
                // With a zero of 40 and 40, a figure of 100 and 110 has 210 against a limit of
                // 160. Its advance then changes by -130 and its place by -60, which leaves 40 on
                // either side of its ink.
                if (left + right > 2 * (zeroLeft + zeroRight)) {
                    respacing_[glyph] = {zeroLeft + zeroRight - left - right, zeroLeft - left};
                }
            }
        }
    }

    /// An emoji as the font holds it, at its one size.
    struct Strike {
        Bitmap full;
        // In pixels of the font's one size: from the pen to the left edge, and from the baseline
        // up to the top edge.
        int left = 0;
        int top = 0;
        int pixelsPerEm = 1;
    };

    // An empty image stands for an emoji that could not be loaded. The key's spread and shift have
    // no effect on an emoji.
    GlyphImage scaleBitmap(const GlyphKey& key) {
        const Strike* strike = strikeOf(key.glyph.index);
        if (!strike) {
            return {};
        }
        // At 100 pixels per em, a size of 25 scales by 0.25, and a width of 120 becomes 30.
        const float scale = key.size / static_cast<float>(strike->pixelsPerEm);
        const auto scaled = [&](int length) { return static_cast<int>(std::lround(length * scale)); };
        const Bitmap& full = strike->full;
        // The second part is where the lower left corner lies from the pen, upwards positive. Top
        // and height are rounded apart, so that the bottom fits the rows the scaled bitmap really
        // has: 25 less 32 is 7 below the baseline.
        return {full.resized(scaled(full.width), scaled(full.height)),
                {scaled(strike->left), scaled(strike->top) - scaled(full.height)}};
    }

    /// Decoding an emoji's PNG takes as long as scaling it, and a tween asks for the same ones at several sizes in a
    /// row, so the last few are kept.
    const Strike* strikeOf(unsigned index) {
        // A bitmap that is found counts as a request too, and so puts off its removal by trim.
        framesSinceStrike_ = 0;
        if (const auto kept = strikes_.find(index); kept != strikes_.end()) {
            return &kept->second;
        }
        FT_Face face = outlines_.get();
        // Selects the font's first bitmap size. Without FT_LOAD_COLOR the glyph would not come in
        // colour.
        if (libraries().selectSize(face, 0) != 0 || libraries().loadGlyph(face, index, FT_LOAD_COLOR) != 0) {
            return nullptr;
        }
        // All go at once, which ends any pointer handed out before. The caller must be done with a
        // strike before it asks for another one or trim runs.
        if (strikes_.size() >= MaxStrikes) {
            strikes_.clear();
        }
        // The face's glyph slot is overwritten by the next load, so the pixels and measures are
        // copied out now.
        Strike strike{toBitmap(face->glyph->bitmap), face->glyph->bitmap_left, face->glyph->bitmap_top,
                      face->size->metrics.y_ppem};
        // Entries of a map stay where they are when others are added, so the pointer outlasts this
        // call.
        return &strikes_.emplace(index, std::move(strike)).first->second;
    }

    // Gives an empty image when a step fails, except that a missing stroker leaves the glyph
    // without its spread.
    GlyphImage fillOutline(const GlyphKey& key) {
        FT_Face face = outlines_.get();
        FT_Glyph glyph = nullptr;
        // At 72 dots per inch a point is a pixel, so the key's size counts as pixels; the width of
        // 0 means the same as the height. Hinting is off, so the outline keeps its true shape. The
        // glyph is taken out of the face's slot as a copy, which has to be freed here.
        if (libraries().setCharSize(face, 0, toFixed(key.size), 72, 72) != 0 ||
            libraries().loadGlyph(face, key.glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            libraries().getGlyph(face->glyph, &glyph) != 0) {
            return {};
        }
        // A spread makes the glyph fatter, as for a rim drawn behind it.
        if (FT_Stroker stroker = nullptr; key.spread > 0 && libraries().newStroker(library_, &stroker) == 0) {
            // This is the radius of the pen, so the outline moves outwards by the spread on each
            // side.
            libraries().setStroker(stroker, toFixed(key.spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                                   0);
            // Keeps the outer border rather than the inner one, and frees the glyph that it
            // replaces.
            libraries().strokeBorder(&glyph, stroker, false, true);
            libraries().doneStroker(stroker);
        }
        // Moves the outline by a part of a pixel before it is filled: a shift of 0.25 is 16 of
        // FreeType's units.
        FT_Vector shift{toFixed(key.shift), 0};
        const bool filled = libraries().glyphToBitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0;
        // Takes ownership only now because the calls above may put another glyph in place of the
        // first. If the last of them failed, this is still the outline, and is freed all the same.
        const FontHandle<FT_GlyphRec, &FontLibraries::doneGlyph> owned(glyph);
        if (!filled) {
            return {};
        }
        // The cast holds because the conversion to a bitmap succeeded.
        const auto& image = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        // FreeType gives the top edge above the baseline. A top of 10 with 14 rows puts the bottom
        // at -4, the same measure that scaleBitmap gives.
        return {toBitmap(image.bitmap), {image.left, image.top - static_cast<int>(image.bitmap.rows)}};
    }

    // Not owned. It must outlive `outlines_`, whose face was opened from it.
    FT_Library library_;
    Face face_;
    Path file_;
    float unitsPerEm_ = 1;
    FontHandle<hb_font_t, &FontLibraries::destroyFont> shaper_;
    // Null until the first glyph is rasterised.
    FontHandle<FT_FaceRec, &FontLibraries::doneFace> outlines_;
    std::map<hb_codepoint_t, Respacing> respacing_;
    std::map<unsigned, Strike> strikes_;
    int framesSinceStrike_ = 0;
};

// Defined here because the function table is known to this file alone.
void Fonts::LibraryCloser::operator()(FT_LibraryRec_* library) const {
    libraries().doneFreeType(library);
}

// Later calls go through the table without a look at its `error`, so missing libraries have to be
// dealt with here.
Fonts::Fonts() {
    usableLibraryTable<FontLibraries>("No text can be drawn without the font libraries: ");
}
// Stands here, where Font is a complete type that can be deleted.
Fonts::~Fonts() = default;

// Starts FreeType along with the first font. If the font cannot be made, its slot stays empty and
// the next call tries again.
Fonts::Font& Fonts::font(Face face) {
    if (!library_) {
        FT_Library library = nullptr;
        if (libraries().initFreeType(&library) != 0) {
            throw std::runtime_error("Cannot start FreeType");
        }
        library_.reset(library);
    }
    auto& slot = fonts_[static_cast<int>(face)];
    if (!slot) {
        slot = std::make_unique<Font>(library_.get(), face);
    }
    return *slot;
}

std::optional<Face> Fonts::faceFor(char32_t character, char32_t next) {
    // A following selector sends a character to the emoji font even if the text font has it too.
    if ((character >= FirstEmojiPlane || next == EmojiSelector) && font(Face::Emoji).has(character)) {
        return Face::Emoji;
    }
    // The large last font is opened only for a letter that none of the others has.
    for (const Face face : {Face::Text, Face::Fallback, Face::Emoji, Face::Cjk}) {
        // A control character ends at the text face without a lookup, as shape() turns it into a
        // space. The icon face is not among these, so ordinary text does not reach it.
        if (character < U' ' || font(face).has(character)) {
            return face;
        }
    }
    return std::nullopt;
}

// `shown` stays as long as `text`, character for character, so a position in one fits the other.
// Glyphs come out in the order of the runs.
std::vector<ShapedGlyph> Fonts::shape(std::u32string_view text) {
    std::u32string shown(text);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    std::size_t runStart = 0;
    Face runFace = Face::Text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Such a character stays in the run before it without a search for its face. What follows
        // a joiner in an emoji run must stay as well, or the font could not join the two into one
        // picture.
        if (continuesCluster(text[i]) || (i > 0 && text[i - 1] == Joiner && runFace == Face::Emoji)) {
            continue;
        }
        const auto face = faceFor(text[i], i + 1 < text.size() ? text[i + 1] : 0);
        // The question mark comes from the text face. It goes into the copy only, so that the
        // difference can be told further down.
        if (!face) {
            shown[i] = U'?';
        }
        // A letter, an emoji and a full stop make three runs. Text that begins with an emoji first
        // ends an empty text run, which adds no glyphs.
        if (face.value_or(Face::Text) != runFace) {
            font(runFace).shape(shown, runStart, i, glyphs);
            runStart = i;
            runFace = face.value_or(Face::Text);
        }
    }
    // The loop shapes a run when the next one begins, so the last is still to be done.
    font(runFace).shape(shown, runStart, shown.size(), glyphs);
    // Index 0 is a font's sign for a missing glyph, often drawn as a box.
    std::erase_if(glyphs, [](const ShapedGlyph& shaped) { return shaped.glyph.index == 0; });
    for (ShapedGlyph& shaped : glyphs) {
        // A question mark that was in the text itself is the same in both, and does not count as
        // missing.
        shaped.missing = shown[shaped.source] != text[shaped.source];
    }
    return glyphs;
}

std::optional<ShapedGlyph> Fonts::icon(const std::string& name) {
    // Failures are remembered as well, so an unknown name is not shaped again each time.
    if (const auto known = icons_.find(name); known != icons_.end()) {
        return known->second;
    }
    // The icon font joins the letters of a name into its icon.
    const std::u32string letters = decodeUtf8(name);
    std::vector<ShapedGlyph> glyphs;
    font(Face::Icons).shape(letters, 0, letters.size(), glyphs);
    // A single character, or a name that the icon font does not join into one glyph, is shaped as
    // text instead. That lets an emoji or a symbol serve as an icon.
    if (letters.size() < 2 || glyphs.size() != 1 || glyphs.front().glyph.index == 0) {
        glyphs = shape(letters);
        // Drops glyphs that take up no room, such as a selector's, which would make an emoji count
        // as two.
        std::erase_if(glyphs, [](const ShapedGlyph& shaped) { return shaped.advance == 0; });
    }
    if (icons_.size() >= MaxRememberedIcons) {
        icons_.clear();
    }
    // An unknown word gives a glyph for each letter and so counts as not found, as does a lone
    // character that turned into a question mark.
    const bool found = glyphs.size() == 1 && !glyphs.front().missing;
    return icons_[name] = found ? std::optional(glyphs.front()) : std::nullopt;
}

GlyphImage Fonts::rasterise(const GlyphKey& key) {
    return font(key.glyph.face).rasterise(key);
}

std::shared_future<void> openFontLibrariesAhead() {
    // The result is not used; the call is there to have the table filled. The last copy of a
    // future from std::async waits for its thread when it goes, so the caller should keep it for
    // as long as it does not want to wait.
    return std::async(std::launch::async, [] { libraries(); }).share();
}

// Meant to be called once a frame, since the fonts count these calls as frames. Faces that were
// never used have no font and are skipped.
void Fonts::trim(bool atRest) {
    for (const auto& font : fonts_) {
        if (font) {
            font->trim(atRest);
        }
    }
}

}  // namespace pellow

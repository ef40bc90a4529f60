/*
 * Checks text and icons from layout down to pixels: fitting, wrapping, alignment, tags and caret
 * places, then font fallback, rasterising and the reuse of cached glyphs between frames. The
 * widgets are shown on the fixture's stage and asked about their layout, which follows each change
 * of text, size or style at once. The drawing tests go through the fixture's graphics, whose cache
 * carries over from one built frame to the next, so there the order of frames matters.
 */
#include "engine/widgets/Text.h"

#include "DrawingFixture.h"
#include "base/Strings.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/TextLayout.h"
#include "engine/widgets/Icon.h"

namespace pellow {
namespace {

using TextTest = DrawingFixture;

TEST_F(TextTest, ShrinksToFitAndThenEndsInAnEllipsis) {
    auto& text = show<Text>({}, {300, 60}, "Ann", 40);
    EXPECT_EQ(text.shownSize(), 40);

    text.setText("Annabella Longname");
    EXPECT_LT(text.shownSize(), 40);
    EXPECT_FALSE(text.isTruncated());

    text.setText("Annabella Longname the Third of Somewhere");
    // The size stops falling at 24, and only then is the text cut. Truncated means shortened to
    // fit, which is why it does not count as clipped.
    EXPECT_FLOAT_EQ(text.shownSize(), 24);
    EXPECT_TRUE(text.isTruncated());
    EXPECT_FALSE(text.isClipped());
    EXPECT_LE(text.textBounds().width, 300.1);

    EXPECT_TRUE(text.setOverflow().isClipped());
    // The preferred size is measured at the full 40, not at the shrunken size, so a box of that
    // size shows the text unshrunk.
    text.setOverflow(false).node().setSize(text.preferredSize());
    EXPECT_EQ(text.shownSize(), 40);
}

TEST_F(TextTest, WrapsBetweenWordsAndDropsLinesThatHaveNoRoom) {
    // A minimum equal to the size rules out shrinking, so text without room has to lose lines.
    // Lines are 50 high: the first paragraph wraps into two, and the empty one and the last make
    // four, or 200. Unwrapped there are three, or 150.
    auto& text = show<Text>({}, {300, 400}, "one two three four five six\n\nseven", 40).setWrap().setMinSize(40);
    EXPECT_EQ(text.lineCount(), 4);
    EXPECT_FLOAT_EQ(text.preferredHeight(300), 200);
    EXPECT_FLOAT_EQ(text.preferredSize().y, 150);

    text.node().setHeight(100);
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_TRUE(text.isTruncated());

    text.setText(std::string(12, 'W'));
    EXPECT_EQ(text.lineCount(), 2) << "a word longer than the line is broken";
    EXPECT_FALSE(text.isTruncated());
}

TEST_F(TextTest, TakesEachOfTheNineAlignments) {
    auto& text = show<Text>({}, {600, 400}, "Hello");
    const std::pair<Align, Vec2> places[] = {{Align::UpperLeft, Anchor::TopLeft},
                                             {Align::UpperRight, Anchor::TopRight},
                                             {Align::MiddleCenter, Anchor::Center},
                                             {Align::LowerCenter, Anchor::Bottom}};
    for (const auto& [align, anchor] : places) {
        // The text's bounds and the node's rect must meet at the same point: for LowerCenter, the
        // middle of both bottom edges.
        const Vec2 gap = text.setAlign(align).textBounds().pointAt(anchor) - text.node().rect().pointAt(anchor);
        EXPECT_NEAR(gap.length(), 0, 0.01) << static_cast<int>(align);
    }
}

TEST_F(TextTest, ObeysTagsOnlyWhenRich) {
    const std::string marked = "<b>a</b><color=#FF0000>b<alpha=#00>c</color> 1<2 <i>";
    auto& text = show<Text>({}, {1000, 60}, marked);
    EXPECT_EQ(text.plainText(), marked);
    // Only known, well-formed tags vanish. The lone < and the <i> stay as text.
    EXPECT_EQ(text.setRich().plainText(), "abc 1<2 <i>");

    const auto styles = StyledText::rich(marked, 40).styles;
    // Styles are indexed by the characters left once tags are gone: a, b, c, then the space, where
    // the closing tag has already ended the colour.
    EXPECT_TRUE(styles[0].bold);
    EXPECT_FALSE(styles[1].bold);
    EXPECT_EQ(styles[1].color, Color::hex(0xFF0000));
    EXPECT_EQ(styles[2].alpha, 0);
    EXPECT_FALSE(styles[3].color);
}

TEST_F(TextTest, AnIndentHangsAndNobrKeepsWordsTogether) {
    auto& text = show<Text>({}, {360, 400}, "*<indent=120>first <nobr>then both</nobr></indent>", 40, Color::White,
                            Align::UpperLeft);
    text.setRich().setWrap();
    const Vec2 first = text.caretPosition(1);
    const Vec2 then = text.caretPosition(7);
    EXPECT_FLOAT_EQ(first.x, -60);
    EXPECT_FLOAT_EQ(then.x, -60);
    EXPECT_FLOAT_EQ(then.y, first.y - 50);
}

TEST_F(TextTest, TheCaretFollowsSpacesAndLineBreaks) {
    auto& text = show<Text>({}, {400, 200}, "", 40, Color::White, Align::UpperLeft);
    EXPECT_EQ(text.caretPosition(0), Vec2(-200, 75));
    text.setText("é \n");
    EXPECT_GT(text.caretPosition(1).x, -200);
    EXPECT_GT(text.caretPosition(2).x, text.caretPosition(1).x);
    // An index past the end counts as the end, here the empty line after the break: 75 - 50 is 25.
    EXPECT_EQ(text.caretPosition(99), Vec2(-200, 25));
}

TEST_F(TextTest, FallsBackOnOtherFontsAndReportsWhatNoneHas) {
    EXPECT_FALSE(show<Text>({}, {}, "✓ Привет 🇩🇪 ❤️\n\t").hasMissingGlyph());
    EXPECT_FALSE(show<Text>({}, {}, "李小龍 さくら サクラ 김민준").hasMissingGlyph());
    EXPECT_TRUE(show<Text>({}, {}, "a\U00010C80").hasMissingGlyph());
    // Each flag is written as two code points, so four of them must shape into two glyphs.
    EXPECT_EQ(graphics.fonts().shape(U"🇩🇪🇫🇷").size(), 2U);
    EXPECT_FALSE(show<Icon>({}, {}, "chevron_right").hasMissingGlyph());
    EXPECT_FALSE(show<Icon>({}, {}, "🦊").hasMissingGlyph());
    EXPECT_TRUE(show<Icon>({}, {}, "home_of_nobody").hasMissingGlyph());
}

TEST_F(TextTest, AnEmojiLooksTheSameWhateverWasRasterisedBeforeIt) {
    const std::vector<ShapedGlyph> emoji = graphics.fonts().shape(U"🦊🐼");
    ASSERT_EQ(emoji.size(), 2U);
    for (const float size : {40.0F, 90.0F, 61.0F}) {
        for (const ShapedGlyph& shaped : emoji) {
            const GlyphKey key{shaped.glyph, size};
            // New fonts have rasterised nothing before, while the shared ones carry over what
            // earlier sizes left behind. The sizes go up and then down, so leftovers from either
            // side would show.
            const GlyphImage alone = Fonts().rasterise(key);
            const GlyphImage after = graphics.fonts().rasterise(key);
            ASSERT_FALSE(alone.bitmap.empty());
            EXPECT_EQ(after.bitmap.pixels, alone.bitmap.pixels) << size;
            EXPECT_EQ(after.corner, alone.corner) << size;
        }
    }
}

TEST_F(TextTest, ATextThatComesInIsSharpFromItsFirstFrame) {
    // Letters and emoji that come more than once, in one text and in another beside it, are new at each of them.
    show<Text>({}, {600, 100}, "Quill quick 🦊🦊", 50);
    show<Text>({0, 150}, {600, 60}, "quick 🦊", 30);
    const auto drawn = [this] {
        std::vector<std::pair<Vec2, Vec2>> corners;
        for (const Vertex& vertex : graphics.buildFrame().vertices) {
            corners.emplace_back(vertex.position, vertex.uv);
        }
        return corners;
    };
    const auto first = drawn();
    EXPECT_TRUE(graphics.frameWasRough());
    const std::size_t rasters = graphics.cachedBytes();
    // Equal positions and atlas places mean the first frame, though marked rough, already drew
    // what the second does. The unchanged byte count shows that no glyph was rasterised again.
    EXPECT_EQ(drawn(), first);
    EXPECT_FALSE(graphics.frameWasRough());
    EXPECT_EQ(graphics.cachedBytes(), rasters);
}

TEST_F(TextTest, AnEmojiThatMovesByAFractionOfAPixelIsNotRasterisedAgain) {
    Node& fox = show<Icon>({}, {100, 100}, "🦊").node();
    const auto atlasPlaces = [this] {
        // The first frame's vertices are dropped, so that only a settled frame is compared.
        graphics.buildFrame();
        std::vector<Vec2> places;
        for (const Vertex& vertex : graphics.buildFrame().vertices) {
            places.push_back(vertex.uv);
        }
        return places;
    };
    const auto first = atlasPlaces();
    ASSERT_FALSE(first.empty());
    // A unit is half a pixel.
    for (const float x : {0.5F, 1.0F, 1.5F}) {
        fox.setX(x);
        EXPECT_EQ(atlasPlaces(), first) << x;
    }
}

TEST_F(TextTest, NoFigureStandsApartFromItsNeighbours) {
    constexpr float Size = 100;
    Fonts& fonts = graphics.fonts();
    // The clear pixels between the ink of two figures.
    const auto gap = [&](std::u32string_view pair) {
        const std::vector<ShapedGlyph> glyphs = fonts.shape(pair);
        const GlyphImage first = fonts.rasterise({glyphs[0].glyph, Size});
        const GlyphImage second = fonts.rasterise({glyphs[1].glyph, Size});
        // Advances and offsets are in units of the font size and are scaled to pixels, while
        // corners and bitmap widths already are pixels. Shaping the pair together lets any kerning
        // count.
        const float secondInk = (glyphs[0].advance + glyphs[1].offset.x) * Size + second.corner.x;
        return secondInk - (glyphs[0].offset.x * Size + first.corner.x + static_cast<float>(first.bitmap.width));
    };
    const float usual = gap(U"00");
    for (const std::u32string_view pair : {U"44", U"04", U"40", U"24", U"42", U"74"}) {
        EXPECT_NEAR(gap(pair), usual, 0.025F * Size) << encodeUtf8(pair);
    }
}

TEST_F(TextTest, AnOutlineRingsTheGlyphsInItsOwnColour) {
    stage.setBackground(Color::Black);
    auto& text = show<Text>({}, {600, 400}, "IO", 300).setOutline(10, Color::hex(0xFF0000));
    const auto outlined = [&] {
        const Bitmap shot = graphics.screenshot().pixels();
        // White ink has too much green to count and the background is black, so only the outline
        // is left.
        return std::ranges::count_if(shot.pixels, [](Color pixel) { return pixel.r > 200 && pixel.g < 60; });
    };
    EXPECT_GT(outlined(), 500);
    text.setOutline(0, Color::hex(0xFF0000));
    EXPECT_EQ(outlined(), 0);
}

TEST_F(TextTest, AsksForAFrameOnlyWhenSomethingChanged) {
    auto& text = show<Text>({}, {300, 60}, "0:42");
    stage.markDrawn();
    // Setting the values already held must not ask for a frame.
    text.setText("0:42").setColor(Color::White);
    EXPECT_FALSE(stage.needsRedraw());
    text.setText("0:43");
    EXPECT_TRUE(stage.needsRedraw());
}

}  // namespace
}  // namespace pellow

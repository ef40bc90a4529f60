/*
 * Draws small scenes and checks the result as pixels, as lists of vertices, batches and changed
 * areas, or as bytes held in caches. Most tests put nodes on the fixture's stage, then either take
 * a screenshot or call buildFrame() and hand its list to a Renderer or to Covers. Scene positions
 * are in canvas units from the middle with y upwards, while bitmaps and changed areas count pixels
 * from the top left with y downwards. A frame is compared with the one built before it, and glyphs
 * and pictures stay cached from frame to frame, so the number and order of buildFrame() calls
 * within a test matter. The last tests need no stage and check bitmaps and the reading of picture
 * files directly.
 */
#include <functional>
#include <limits>
#include <set>

#include "DrawingFixture.h"
#include "base/Log.h"
#include "engine/draw/Covers.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/PictureCache.h"
#include "engine/draw/RasterCache.h"
#include "engine/sdl/Codecs.h"
#include "engine/sdl/Renderer.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Drawing.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Text.h"
#include "support/HugePicture.h"
#include "support/TempDir.h"

namespace pellow {
namespace {

using GraphicsTest = DrawingFixture;

constexpr Color Red = Color::hex(0xFF0000);
constexpr Color Blue = Color::hex(0x0000FF);

/// Red above blue.
Picture twoTone() {
    // The drawing is square and changes colour exactly halfway down. The image tests count on both
    // when they work out which units are red, blue or left bare.
    return Picture::fromSvg(R"(<svg viewBox="0 0 20 20"><rect width="20" height="10" fill="#F00"/>)"
                            R"(<rect y="10" width="20" height="10" fill="#00F"/></svg>)");
}

TEST_F(GraphicsTest, PaintsTheTreeWithAlphaClippingAndSideBars) {
    stage.setBackground(Color::White);
    // The parent covers 100 units to each side of its middle and the child 400, so without
    // clipping the red would also show at 120, which is checked below.
    Node& clipping = show<Box>({0, 400}, {200, 200}, Blue).node().setClipping(true);
    clipping.spawn<Box>("wide", Red).node().setSize({800, 50});
    // Black at half alpha over the white background gives 127 at the middle of the canvas, which
    // shows that a parent's alpha reaches its children.
    stage.canvas().addChild().setAlpha(0.5).spawn<Box>("faded", Color::Black);
    show<Box>({0, -400}, {200, 200}, Red).node().setActive(false);
    // At 9000 units this box reaches far past both sides of the window. The last two checks find
    // it red 700 units out and nearly black at 740, so the side bar begins between them and lies
    // over whatever reaches into it.
    show<Box>({0, -800}, {9000, 100}, Red);
    stage.resize({1000, 480});

    const Bitmap shot = graphics.screenshot().pixels();
    EXPECT_EQ(colorAt(shot, {0, 470}), Blue);
    EXPECT_EQ(colorAt(shot, {80, 400}), Red);
    EXPECT_EQ(colorAt(shot, {120, 400}), Color::White);
    EXPECT_NEAR(colorAt(shot, {}).r, 127, 2);
    EXPECT_EQ(colorAt(shot, {0, -400}), Color::White);
    EXPECT_EQ(colorAt(shot, {700, -800}), Red);
    EXPECT_LT(colorAt(shot, {740, -800}).r, 20);
}

TEST_F(GraphicsTest, AShadowOnlyFadesOnTheWayOutOfItsCorners) {
    stage.setBackground(Color::Black);
    show<Drawing>({}, {1000, 1000}, [](Canvas& canvas) {
        canvas.shadow(Rect::around({}, {604, 604}), 160, Red.withAlpha(0.5F), 56);
    });
    const Bitmap shot = graphics.screenshot().pixels();
    int seams = 0;
    for (int y = shot.height / 2; y < shot.height; ++y) {
        for (int x = shot.width / 2; x + 1 < shot.width; ++x) {
            // Going right from the middle, red may only stay or fall. A neighbour brighter by more
            // than 2 means that two pieces of the shadow overlap or leave a gap between them; the
            // 2 leaves room for rounding.
            seams += shot.at(x + 1, y).r > shot.at(x, y).r + 2 ? 1 : 0;
        }
    }
    // Red at half alpha over black comes to about 127. Without this check a shadow that drew
    // nothing would have no seams and pass.
    EXPECT_GT(colorAt(shot, {}).r, 100);
    EXPECT_EQ(seams, 0);
}

TEST_F(GraphicsTest, CapturesANodeThatIsOutOfSightWithSmoothClearEdges) {
    // The node is both far outside the canvas and inactive, so the picture can come only from
    // capturing the node itself and not from what the window shows.
    Node& disc = show<Box>({5000, 0}, {50, 50}, Red, Box::Round).node().setPivot(Anchor::TopLeft).setActive(false);
    // Two pixels for each unit make the 50 units of the disc 100 pixels. Its radius is then 50,
    // and the pixel at 5,5 lies about 63 from the middle, outside the rim.
    const Bitmap picture = graphics.capture(disc, 2).pixels();
    ASSERT_EQ(picture.width, 100);
    EXPECT_EQ(picture.at(50, 50), Red);
    EXPECT_EQ(picture.at(5, 5).a, 0);
    // A rim pixel is partly clear but still fully red. Red that sank along with alpha would mean
    // that the clear surroundings had been mixed into the colour, which shows as a dark edge when
    // the picture is drawn elsewhere.
    const auto onRim = [](Color pixel) { return pixel.a > 40 && pixel.a < 215 && pixel.r > 245; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, onRim), 100);
}

TEST_F(GraphicsTest, TranslucentLinesAndNeighbouringCellsAreCoveredExactlyOnce) {
    const Color veil = Color::White.withAlpha(0.5);
    const Vec2 zigzag[] = {{-80, 80}, {-80, 20}, {0, 20}, {0, 80}, {70, 30}};
    const auto draw = [&](Canvas& canvas) {
        canvas.polyline(zigzag, 24, veil);
        for (int cell = 0; cell < 10; ++cell) {
            // The cells are 17.3 units wide, so most borders between them fall inside a pixel.
            // Both neighbours must then decide alike which of them owns it.
            canvas.fillRect({-90 + 17.3F * static_cast<float>(cell), -60, 17.3F, 20}, veil);
        }
    };
    const Bitmap picture = graphics.paint(200, 200, draw, Color::Black).pixels();
    // White at half alpha over black gives 127, and a pixel covered twice would give about 191.
    // The brightest pixel of the whole picture therefore shows whether anything was drawn over
    // itself, at the sharp join too.
    EXPECT_NEAR(std::ranges::max(picture.pixels, {}, &Color::r).r, 127, 2);
    // The first join is at pixel 20,80 and the line reaches 12 to each side. This pixel is 7 off
    // both ways, about 10 from the join and so within the round; the next one is 11 off both ways,
    // about 15.6 away, where only a square corner would reach.
    EXPECT_NEAR(picture.at(13, 87).r, 127, 2) << "the outside of a join";
    EXPECT_EQ(picture.at(9, 91).r, 0) << "the join is round";
    // The cells run from pixel 10 to pixel 183. The first and last are left out because the outer
    // edges may cover them in part; a gap between two cells would show as 0 in this row.
    for (int x = 11; x < 182; ++x) {
        ASSERT_NEAR(picture.at(x, 150).r, 127, 2) << x;
    }
}

TEST_F(GraphicsTest, AShapeOfOneColourCoversWhatOneOfAGradientDoes) {
    // A gradient is drawn as a fan from the middle of the shape. One that changes only the blue shows any pixel that a
    // shape of one colour covers twice or leaves out, in its other channels.
    const Color flat{200, 40, 0, 128};
    // The two colours differ by a single step of blue, too little to alter red, green or alpha,
    // yet enough to make the paint a gradient.
    const Color gradient{200, 40, 1, 128};
    const auto rounded = [](Rect rect, Corners corners) {
        return [=](Canvas& canvas, Paint paint) { canvas.fillRect(rect, paint, corners); };
    };
    const auto ellipse = [](Rect bounds) {
        return [=](Canvas& canvas, Paint paint) { canvas.fillEllipse(bounds, paint); };
    };
    const struct {
        const char* shape;
        std::function<void(Canvas&, Paint)> draw;
        float degrees;
        float pixelsPerUnit;
    } cases[] = {
        {"a button", rounded({-90, -30, 180, 60}, 14), 0, 1},
        {"a pill", rounded({-90, -30, 180, 60}, Corners::Round), 0, 1},
        {"a circle", rounded({-40, -40, 80, 80}, Corners::Round), 0, 1},
        {"corners of little more than a pixel", rounded({-90, -30, 180, 60}, 1.1F), 0, 1},
        {"turned and scaled", rounded({-60, -30, 120, 60}, 20), 30, 1.3F},
        {"a large corner on a small shape", rounded({-10, -20, 20, 40}, 9), 0, 0.4F},
        {"turned with sharp corners", rounded({-60, -30, 120, 60}, 0), 20, 1},
        {"corners of unlike sizes", rounded({-90, -30, 180, 60}, {30, 0, 12, 4}), 0, 1},
        {"a wide ellipse", ellipse({-100, -30, 200, 60}), 0, 1},
        {"a small disc", ellipse({-4, -4, 8, 8}), 0, 1},
        {"a disc of a pixel", ellipse({-1, -1, 2, 2}), 0, 1},
        {"a turned ellipse", ellipse({-60, -20, 120, 40}), 40, 1.5F},
    };
    for (const auto& test : cases) {
        const auto shape = [&](Paint paint) {
            const auto draw = [&](Canvas& canvas) {
                // The scale and turn are applied about the origin, which is the middle of the
                // picture, so pixel 120,120 lies inside the shape in each case.
                canvas.transform(Transform::of({}, Vec2{test.pixelsPerUnit, test.pixelsPerUnit}, test.degrees));
                test.draw(canvas, paint);
            };
            return graphics.paint(240, 240, draw, Color::Black).pixels();
        };
        const Bitmap one = shape(flat);
        const Bitmap fan = shape({flat, gradient});
        // The loop reads both pictures with one index, so unlike sizes have to end the test here.
        ASSERT_EQ(one.pixels.size(), fan.pixels.size());
        int differ = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) {
            const Color a = one.pixels[i];
            const Color b = fan.pixels[i];
            // Blue is left out, as the gradient changes it on purpose. A pixel covered twice or
            // left out would show in red, green or alpha, whichever way round the two shapes
            // differ.
            differ += a.r != b.r || a.g != b.g || a.a != b.a ? 1 : 0;
        }
        EXPECT_EQ(differ, 0) << test.shape;
        // Two blank pictures would also agree, so the middle must have been painted. Full cover
        // gives about 100, half of 200; the limit of 40 lets the disc of a pixel pass, which
        // covers its middle pixels only in part.
        EXPECT_GT(one.at(120, 120).r, 40) << test.shape;
    }
}

TEST_F(GraphicsTest, AnImageKeepsItsShapeAndIsFilledMaskedAndGreyed) {
    // A square picture in a frame of 800 by 400 is drawn 400 by 400, from -200 to 200 both ways. A
    // point at 210 is therefore inside the frame but beside the picture.
    auto& image = show<Image>({}, {800, 400}, twoTone());
    const auto seen = [&](Vec2 point) { return colorAt(graphics.screenshot().pixels(), point); };
    EXPECT_EQ(seen({190, 190}), Red);
    EXPECT_EQ(seen({0, -100}), Blue);
    EXPECT_EQ(seen({210, 100}), Color::Black);

    // A quarter of the 400 units drawn is 100, so filling from the left ends at -100. The points
    // at -110 and -90 stand on either side of that end.
    image.setFillAmount(0.25);
    EXPECT_EQ(seen({-110, 100}), Red);
    EXPECT_EQ(seen({-90, 100}), Color::Black);
    // Clockwise from the top, a quarter is the upper right of the picture. The top right corner
    // appears, and the point on the left that was filled before goes.
    image.setFillFrom(FillFrom::Clockwise);
    EXPECT_EQ(seen({190, 190}), Red);
    EXPECT_EQ(seen({-110, 100}), Color::Black);

    // Rounding makes a circle with a radius of 200 units, and the corner point lies about 269 from
    // its middle. Grey takes the weight that red has in brightness: 0.299 of 255 is 76, or 4C.
    image.setFillAmount(1).setRadius(Corners::Round).setSaturation(0);
    EXPECT_EQ(seen({190, 190}), Color::Black);
    EXPECT_EQ(seen({0, 100}), Color::hex(0x4C4C4C));
}

TEST_F(GraphicsTest, ANineSliceKeepsItsBorderAndALineEndsRound) {
    const Picture framed = Picture::fromSvg(R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#F00"/>)"
                                            R"(<rect x="20" y="20" width="60" height="60" fill="#00F"/></svg>)");
    // The image spans -300 to 300 across and 250 to 550 up. A border kept at 20 units ends at -280
    // and at 530, and the points checked lie 10 units to either side of those lines.
    auto& image = show<Image>({0, 400}, {600, 300}, framed).setNineSlice(20);
    auto& line = show<Polyline>({0, -300}, {}, Red, 40.0F).setPoints({{-100, 0}, {100, 0}});
    const auto seen = [&](Vec2 point) { return colorAt(graphics.screenshot().pixels(), point); };
    EXPECT_EQ(seen({-290, 400}), Red);
    EXPECT_EQ(seen({-270, 400}), Blue);
    EXPECT_EQ(seen({0, 540}), Red);
    EXPECT_EQ(seen({0, 520}), Blue);
    EXPECT_EQ(seen({-290, 540}), Red);
    EXPECT_EQ(seen({106, -300}), Red);
    // The line is 40 thick, so its round end has a radius of 20 around x 100. This point is 18 off
    // both ways, about 25 away; a square end would have covered it.
    EXPECT_EQ(seen({118, -318}), Color::Black);
    // Stretched as a whole, the border of 20 in 100 becomes 120 of the 600 units, so the point at
    // -270 that was blue is now red.
    image.setNineSlice(0).setFit(ImageFit::Stretch);
    EXPECT_EQ(seen({-270, 400}), Red);
    line.setCap(LineCap::Flat);
    EXPECT_EQ(seen({106, -300}), Color::Black);
    EXPECT_EQ(seen({94, -300}), Red);

    const std::vector<Vec2> quarter = arcPoints({10, 0}, 100, 0, 90, 3);
    // Both ends count among the points, so three of them over 90 degrees stand at 0, 45 and 90.
    // The last check shows that a negative angle goes the other way round.
    ASSERT_EQ(quarter.size(), 3);
    EXPECT_NEAR(quarter[0].x, 110, 1e-3);
    EXPECT_NEAR(quarter[1].x, 10 + 100 / std::sqrt(2.0F), 1e-3);
    EXPECT_NEAR(quarter[1].y, 100 / std::sqrt(2.0F), 1e-3);
    EXPECT_NEAR(quarter[2].y, 100, 1e-3);
    EXPECT_NEAR(arcPoints({}, 100, 0, -90, 2)[1].y, -100, 1e-3);
}

TEST_F(GraphicsTest, ShapesAndTextShareABatchAndWhatIsOffScreenCostsNothing) {
    for (int row = 0; row < 10; ++row) {
        show<Box>({0, 100 * row}, {400, 90}, Blue, 20).node().add<Text>("Row");
    }
    const std::size_t vertices = graphics.buildFrame().vertices.size();
    // The canvas reaches 960 units up from the middle, so a box at 3000 cannot be seen. Neither
    // the box nor its text may add a vertex.
    show<Box>({0, 3000}, {400, 90}, Blue, 20).node().add<Text>("Far");
    EXPECT_EQ(graphics.buildFrame().vertices.size(), vertices);
    // Twenty shapes and texts in at most two batches are possible only if boxes and letters can be
    // drawn with the same texture.
    EXPECT_LE(graphics.buildFrame().batches.size(), 2U);
}

TEST_F(GraphicsTest, ShapesThatShareAGlyphPageLookAsTheyDoFromItsWhiteCorner) {
    // Rows of boxes, opaque and translucent, each with its text, in batches of the glyph page. Told that the page has
    // no white corner, the renderer draws every triangle of those from the page itself.
    for (int row = 0; row < 4; ++row) {
        const Color color = row % 2 == 0 ? Blue : Color{255, 0, 0, 100};
        show<Box>({0, 100 * row}, {400, 90}, color, 20).node().add<Text>("Row");
    }
    const DrawList& list = graphics.buildFrame();
    DrawList fromThePage = list;
    for (Batch& batch : fromThePage.batches) {
        if (batch.texture && batch.texture->hasWhiteCorner) {
            // The texture is shared with the first list and with the glyph cache, so the flag is
            // changed on a copy. Changing it in place would alter both lists, and the comparison
            // would show nothing.
            auto page = std::make_shared<Texture>(*batch.texture);
            page->hasWhiteCorner = false;
            batch.texture = page;
        }
    }
    // This makes sure that at least the last batch was swapped. Otherwise the two renders would be
    // of the same list and agree whatever the renderer does.
    ASSERT_NE(fromThePage.batches.back().texture, list.batches.back().texture);
    Renderer renderer;
    EXPECT_EQ(renderer.render(list).pixels, renderer.render(fromThePage).pixels);
}

TEST_F(GraphicsTest, AWindowsFrameTellsHowFarWhatChangedMoved) {
    // Stands for a change that no distance describes, such as another colour or a new shape. Equal
    // infinities pass both of the comparisons at the end.
    constexpr float Everywhere = std::numeric_limits<float>::infinity();
    Box& box = show<Box>({100, 100}, {200, 100}, Blue, 20);
    show<Box>({100, 400}, {200, 100}, Red).node().add<Text>("Play");
    Node& label = *stage.canvas().children().back();
    const struct {
        const char* change;
        std::function<void()> make;
        float low;
        float high;
    } cases[] = {
        // The window is half the canvas's size.
        {"nothing", [] {}, 0, 0},
        {"a move",
         [&] {
             // The box moves 6 units across and 4 down, which is 3 and 2 pixels. The motion
             // expected is 3, the larger of the two, and not the 3.6 of the straight line.
             box.node().setPosition({106, 96});
         },
         3, 3},
        {"a scaled label", [&] { label.setScale(1.05F); }, 1, 6},
        {"a colour", [&] { box.setColor(Red); }, Everywhere, Everywhere},
        {"a newcomer",
         [&] {
             show<Box>({0, 0}, {10, 10}, Red);
         },
         Everywhere, Everywhere},
    };
    // Gives the first case a frame to be compared with. The cases then run in order on one scene,
    // each measured against the frame that the case before it left.
    graphics.buildFrame();
    for (const auto& test : cases) {
        test.make();
        stage.layOut();
        const float motion = graphics.buildFrame().motion;
        EXPECT_GE(motion, test.low) << test.change;
        EXPECT_LE(motion, test.high) << test.change;
    }
}

TEST_F(GraphicsTest, APartOfANodeThatChangesRedrawsOnlyWhereThatPartWasAndIs) {
    // Two squares of one node; the window shows the canvas at half its size, so the left one ends 170 pixels in. Apart,
    // a picture between them puts each square in a batch of its own.
    Color color = Red;
    float shift = 0;
    float corner = 0;
    bool apart = false;
    const Picture between = twoTone();
    // The function reads these variables anew whenever a frame is built, so setting one of them is
    // all that a case needs to do.
    show<Drawing>({}, {1000, 400}, [&](Canvas& canvas) {
        canvas.fillRect(Rect::around({-300, 0}, {200, 200}), Blue);
        if (apart) {
            canvas.picture(between, Rect::around({0, 0}, {40, 40}));
        }
        canvas.fillRect(Rect::around({300 + shift, 0}, {200, 200}), color, Corners(corner));
    });
    const struct {
        const char* change;
        bool apart;
        std::function<void()> make;
    } cases[] = {
        {"a colour", false, [&] { color = Color::hex(0x20A040); }},
        {"a move", false, [&] { shift = 40; }},
        {"more triangles", false, [&] { corner = 40; }},
        {"a colour, apart", true, [&] { color = Red; }},
        {"a move, apart", true, [&] { shift = 0; }},
    };
    Renderer renderer;
    // The renderer has to hold the whole picture first, since later calls may draw only the areas
    // that changed.
    renderer.present(graphics.buildFrame());
    for (const auto& test : cases) {
        if (test.apart != apart) {
            apart = test.apart;
            // The picture coming in between is a change of its own. Presenting it first leaves
            // only the case's change to be reported by the next frame.
            renderer.present(graphics.buildFrame());
        }
        test.make();
        const DrawList& list = graphics.buildFrame();
        ASSERT_FALSE(list.allChanged) << test.change;
        // An empty list would let the loop below pass without a single area being looked at.
        ASSERT_FALSE(list.changes.empty()) << test.change;
        for (const Rect& area : list.changes) {
            // The right square starts at pixel 370, or at 390 when it is shifted by 40 units. An
            // area that begins at 171 or before would take in the left square, which ends at 170.
            EXPECT_GT(area.x, 171) << test.change << ": the left square stayed as it was";
        }
        renderer.present(list);
        // The kept frame was put together from partial redraws and the other is drawn whole from
        // the same list. They differ if a changed area was reported too small, for instance
        // without the place that the square has left.
        EXPECT_EQ(renderer.keptFrame().pixels, renderer.render(list).pixels) << test.change;
    }
}

TEST_F(GraphicsTest, AnAreaIsDrawnFromTheLastShapeThatPaintsAllOfItOpaquely) {
    // The window shows the canvas at half its size: a square of 400 units around the middle lies between pixels 170
    // and 370 across, and 380 and 580 down. A star's notch to the upper right lies at 54 degrees, 200 units out.
    enum Start { Nowhere, AtTheFirst, AtTheSecond };
    // From 220 to 320 across and 430 to 530 down, which is 100 units to each side of the middle
    // and well inside the square of 400.
    const Rect middle{220, 430, 100, 100};
    const Rect square = Rect::around({}, {400, 400});
    const Picture picture = twoTone();
    // One step short of opaque, so that what lies beneath still counts and drawing may not start
    // here.
    const Color translucent{0, 0, 255, 254};
    const auto notch = [](float units, float size) {
        // Takes a distance in canvas units and halves it for pixels. The sine is negated because
        // pixel rows count downwards.
        const Vec2 at = Vec2{270, 480} + Vec2{std::cos(radians(54)), -std::sin(radians(54))} * (units / 2);
        return Rect::around(at, {size, size});
    };
    const struct {
        const char* shape;
        std::function<void(Canvas&)> draw;
        Rect area;
        Start start;
    } cases[] = {
        {"a rounded square", [&](Canvas& c) { c.fillRect(square, Blue, Corners(80)); }, middle, AtTheFirst},
        {"a rounded square, at its corner", [&](Canvas& c) { c.fillRect(square, Blue, Corners(80)); },
         Rect{180, 390, 20, 20}, Nowhere},
        {"a translucent square", [&](Canvas& c) { c.fillRect(square, translucent); }, middle, Nowhere},
        {"a square clipped within the area",
         [&](Canvas& c) {
             // The clip leaves only pixels 245 to 295 across, narrower than the area, so the
             // square no longer paints all of it although its own outline does.
             c.clip(Rect::around({}, {100, 100}));
             c.fillRect(square, Blue);
         },
         middle, Nowhere},
        {"a translucent square over an opaque one",
         [&](Canvas& c) {
             c.fillRect(square, Blue);
             c.fillRect(square, translucent);
         },
         middle, AtTheFirst},
        {"an opaque square over another",
         [&](Canvas& c) {
             c.fillRect(square, Blue);
             c.fillRect(square, Red);
         },
         middle, AtTheSecond},
        {"a picture", [&](Canvas& c) { c.picture(picture, square); }, middle, Nowhere},
        {"a star, in its middle", [](Canvas& c) { c.fillStar({}, 400, Blue); }, Rect{260, 470, 20, 20}, AtTheFirst},
        {"a star, across a notch", [&](Canvas& c) { c.fillStar({}, 400, Blue); }, notch(190, 10), Nowhere},
        {"a star, beyond a notch", [&](Canvas& c) { c.fillStar({}, 400, Blue); }, notch(260, 8), Nowhere},
    };
    // A single node is used for all of the cases, and its function is replaced for each, so just
    // one case's shapes are in the list at a time.
    Drawing& drawing = show<Drawing>({}, {1000, 1000});
    for (const auto& test : cases) {
        drawing.setFunction(test.draw);
        graphics.screenshot();
        const std::optional<DrawStart> start = Covers().find(graphics.buildFrame(), test.area);
        EXPECT_EQ(start.has_value(), test.start != Nowhere) << test.shape;
        if (start && test.start != Nowhere) {
            // Both squares lie in the same batch, so an index of 0 means the first of them and a
            // larger one the second.
            EXPECT_EQ(start->index > 0, test.start == AtTheSecond) << test.shape;
        }
    }

    // Triangles put together by hand: one whose long side, which it shares with no other, crosses the area, and a fan
    // whose second triangle turns back over the first, leaving the other side of the edge that they share uncovered.
    const auto fan = [](std::vector<Vec2> corners, std::vector<int> indices) {
        DrawList list;
        list.reset(540, 960, Color::Black);
        for (const Vec2 corner : corners) {
            list.vertices.push_back({corner, Blue, {}});
        }
        list.indices = std::move(indices);
        list.batches = {{{}, Rect{0, 0, 540, 960}, 0, 0}};
        return list;
    };
    const DrawList triangle = fan({{100, 100}, {300, 300}, {100, 300}}, {0, 1, 2});
    EXPECT_TRUE(Covers().find(triangle, Rect{120, 250, 10, 10}));
    // The area spans 195 to 205 both ways and the long side runs where x equals y, so the half
    // above that line is outside the triangle. The area in the check before, at 120,250, lies
    // wholly on the inner side.
    EXPECT_FALSE(Covers().find(triangle, Rect{195, 195, 10, 10}));
    EXPECT_FALSE(Covers().find(fan({{100, 100}, {300, 100}, {300, 300}, {400, 200}}, {0, 1, 2, 0, 2, 3}),
                               Rect{245, 245, 10, 10}));

    // A shape that follows text shares its glyph page, whose white corner it shows.
    drawing.setFunction({});
    // The text stands 300 pixels above the middle, clear of the area. It is there only so that a
    // glyph page is in use when the box is drawn.
    show<Text>({0, 600}, {400, 100}, "MW@");
    show<Box>({}, square.size(), Blue);
    const DrawList& list = graphics.buildFrame();
    const std::optional<DrawStart> start = Covers().find(list, middle);
    ASSERT_TRUE(start.has_value());
    // Confirms that the start found is in a textured batch, so a texture alone does not rule a
    // shape out; a picture, above, does.
    EXPECT_TRUE(list.batches[start->batch].texture);
}

TEST_F(GraphicsTest, AnAreaDrawnFromAShapeThatCoversItShowsWhatAWholeFrameShows) {
    // Two squares, one over the other, both of another colour in the frame that the window holds. The area drawn
    // again lies inside the one on top, which is all that shows there when it is opaque, and reaches past the one
    // beneath.
    Color beneath = Red;
    Color onTop = Red;
    show<Drawing>({}, {1000, 1000}, [&](Canvas& canvas) {
        // This square covers pixels 230 to 310 across, so the area reaches 10 pixels past it on
        // each side.
        canvas.fillRect(Rect::around({}, {160, 160}), beneath);
        canvas.fillRect(Rect::around({}, {400, 400}), onTop, Corners(40));
    });
    const Rect area{220, 430, 100, 100};
    Renderer renderer;
    for (const Color top : {Blue, Color{0, 0, 255, 128}}) {
        beneath = onTop = Red;
        DrawList before = graphics.buildFrame();
        // Has the whole window drawn in red, so that both passes start from the same held frame
        // and nothing is left from the pass before.
        before.allChanged = true;
        renderer.present(before);
        beneath = Color::hex(0x20A040);
        onTop = top;
        DrawList list = graphics.buildFrame();
        list.allChanged = false;
        // Only this area is given as changed, although the squares changed colour everywhere. The
        // rest of the window keeps its old red, which is why just the area is compared below.
        list.changes = {area};
        // Opaque blue lets drawing start at the upper square. At half alpha no start exists, and
        // the square beneath and the background have to be drawn as well.
        EXPECT_EQ(Covers().find(list, area).has_value(), top.a == 255) << int{top.a};
        renderer.present(list);
        const auto there = [&](const Bitmap& frame) { return frame.cropped(220, 430, 100, 100).pixels; };
        EXPECT_EQ(there(renderer.keptFrame()), there(renderer.render(list))) << int{top.a};
    }
}

TEST_F(GraphicsTest, ATextureFilledFromTheTopShowsWhatOneMadeWholeShowsAsItGrows) {
    // A band of colour for each row, drawn once from a texture that will be sixteen rows tall and once from one that
    // holds only the rows there are. Both end where their rows do, so that filtering meets the same edge.
    const Color bands[] = {Red,
                           Blue,
                           Color::hex(0x20A040),
                           Color::White,
                           Color::hex(0xF0C020),
                           Color::hex(0x802080),
                           Color::hex(0x10E0E0),
                           Color::hex(0x604020)};
    const auto rows = [&](int count) {
        Bitmap bitmap(2, count);
        for (int y = 0; y < count; ++y) {
            // The bitmap is two pixels wide, so row y starts at index 2 * y, and both of its
            // pixels get the same colour.
            bitmap.pixels[2 * y] = bitmap.pixels[2 * y + 1] = bands[y];
        }
        return bitmap;
    };
    const auto quad = [](const std::shared_ptr<const Texture>& texture, float bottom) {
        DrawList list;
        list.reset(8, 24, Color::Black);
        list.vertices = {{{0, 0}, Color::White, {0, 0}},
                         {{8, 0}, Color::White, {1, 0}},
                         {{8, 24}, Color::White, {1, bottom}},
                         {{0, 24}, Color::White, {0, bottom}}};
        list.indices = {0, 1, 2, 0, 2, 3};
        list.batches = {{texture, Rect{0, 0, 8, 24}, 0, 0}};
        return list;
    };
    auto growing = std::make_shared<Texture>();
    growing->bitmap = rows(4);
    // The rows are placed as shares of this height, not of the rows present: 4 rows end at 0.25
    // and 8 at 0.5. What has been drawn once keeps its coordinates as the texture grows.
    growing->fullHeight = 16;
    // One renderer serves both passes, so that on the second it already has its copy of the
    // texture with 4 rows and must bring it up to date.
    Renderer renderer;
    for (const int count : {4, 8}) {
        if (count > growing->bitmap.height) {
            // Past the least power of two that held its rows.
            growing->updates.push_back(Rect{0, static_cast<float>(growing->bitmap.height), 2,
                                            static_cast<float>(count - growing->bitmap.height)});
            // The update has to be worked out before the bitmap is replaced, as it reads the old
            // height: from row 4, 4 rows. Afterwards it would come out as no rows at all, from row
            // 8.
            growing->bitmap = rows(count);
        }
        auto whole = std::make_shared<Texture>();
        whole->bitmap = rows(count);
        EXPECT_EQ(renderer.render(quad(growing, static_cast<float>(count) / 16)).pixels,
                  renderer.render(quad(whole, 1)).pixels)
            << count << " rows";
    }
}

TEST_F(GraphicsTest, ADrawingThatThrowsSpoilsOnlyItself) {
    Log log;
    log.setEcho(false);
    show<Drawing>({}, {},
                  [](Canvas& canvas) {
                      // The canvas is left fully faded when the function throws. The child is
                      // drawn after it and must not inherit that fade.
                      canvas.fade(0);
                      throw std::runtime_error("broken");
                  })
        .node()
        .spawn<Box>("child");
    EXPECT_FALSE(graphics.buildFrame().vertices.empty());
    // The exception must not leave buildFrame(), but it has to be counted, and only once for the
    // one frame built.
    EXPECT_EQ(log.escapedExceptions(), 1);
}

TEST_F(GraphicsTest, AScaleTweenReusesRastersAndSharpensOnceAtRest) {
    Node& badge = show<Image>({}, {200, 200}, twoTone()).node();
    // Holding the textures keeps each one alive, so that a new one cannot get the address of one
    // already freed and be counted as the same.
    std::set<std::shared_ptr<const Texture>> rasters;
    for (int frame = 1; frame <= 60; ++frame) {
        badge.setScale(static_cast<float>(frame) / 60);
        rasters.insert(graphics.buildFrame().batches.front().texture);
    }
    EXPECT_LE(rasters.size(), 5U);
    // The sixtieth frame reaches full size but still counts as part of the movement. Only the next
    // one, with nothing changed, draws the picture at its exact size and is no longer rough.
    EXPECT_TRUE(graphics.frameWasRough());
    EXPECT_EQ(graphics.buildFrame().batches.front().texture->bitmap.width, 200);
    EXPECT_FALSE(graphics.frameWasRough());
}

TEST_F(GraphicsTest, LargePicturesHoldUpNoFrameAndAllArrive) {
    constexpr std::size_t Pictures = 8;
    for (std::size_t i = 0; i < Pictures; ++i) {
        // Each call makes a picture of its own. One picture shown eight times could share a
        // raster, and the count at the end would not reach eight.
        show<Image>({}, {900, 900}, twoTone());
    }
    const auto shown = [this] {
        std::set<std::shared_ptr<const Texture>> rasters;
        for (const Batch& batch : graphics.buildFrame().batches) {
            rasters.insert(batch.texture);
        }
        return rasters.size();
    };
    // A batch without a texture would also add an entry to the set, so zero means that the first
    // frame has no batches at all rather than wait for a picture.
    EXPECT_EQ(shown(), 0U);
    // A window draws again only while the frame is rough.
    std::size_t last = 0;
    while (graphics.frameWasRough()) {
        last = shown();
    }
    EXPECT_EQ(last, Pictures);
}

TEST_F(GraphicsTest, TheGlyphCacheStaysBounded) {
    auto& text = show<Text>({}, {}, "MW@");
    const std::size_t pageBytes = GlyphAtlas::PageSize * GlyphAtlas::PageSize * sizeof(Color);
    // Each size needs new glyphs, so forty sizes of three letters ask for far more room than the
    // pages allowed. Old ones have to go as the new ones come.
    for (int size = 600; size < 640; ++size) {
        text.setSize(static_cast<float>(size));
        graphics.buildFrame();
        graphics.buildFrame();
        // Checked at each size and not just at the end, so a passing peak fails as well. One page
        // above the limit is allowed for.
        ASSERT_LE(graphics.cachedBytes(), (GlyphAtlas::MaxPages + 1) * pageBytes);
    }
}

TEST_F(GraphicsTest, AGlyphPageHoldsOnlyTheRowsInUseAndKeepsThemWhileItGrows) {
    const auto whitePixels = [](const Bitmap& shot) {
        return std::ranges::count_if(shot.pixels, [](Color pixel) { return pixel.r > 200 && pixel.b > 200; });
    };
    show<Text>({0, 200}, {400, 100}, "MW@ gly");
    const Bitmap before = graphics.screenshot().pixels();
    const std::size_t pageBytes = GlyphAtlas::PageSize * GlyphAtlas::PageSize * sizeof(Color);
    const std::size_t small = graphics.cachedBytes();
    // A page counts only for the rows it holds, so one short text must take less than a quarter of
    // a full page.
    EXPECT_LT(small, pageBytes / 4);

    // The renderer made its copy before the page grew, and catches up.
    auto& large = show<Text>({0, -200}, {1000, 400}, "ABCDEFGH");
    large.setSize(200);
    graphics.buildFrame();
    EXPECT_GT(graphics.cachedBytes(), small);
    EXPECT_GT(whitePixels(graphics.screenshot().pixels()), 4 * whitePixels(before));
    large.node().destroy();
    stage.frame();
    // With the large text gone the window must match the first shot exactly, though the small
    // glyphs are now read from the page that has grown.
    EXPECT_EQ(graphics.screenshot().pixels().pixels, before.pixels);
}

TEST_F(GraphicsTest, AGlyphPageFilledToItsBottomTellsTheRendererOnlyOfRowsItHas) {
    // Glyphs of one size fill a page shelf by shelf, and at some sizes the last shelf ends at the page's bottom.
    const Glyph glyph = graphics.fonts().shape(U"M").at(0).glyph;
    const Rect page = Rect::between({}, {GlyphAtlas::PageSize, GlyphAtlas::PageSize});
    for (float size = 40; size < 120; size += 3) {
        SCOPED_TRACE(size);
        GlyphAtlas atlas(graphics.fonts());
        // The first page is held here because the loop below goes on until a second one is opened,
        // and it is the first page's updates that are checked.
        const std::shared_ptr<const Texture> first = atlas.find({glyph, size}).page;
        // Each start within a pixel is a glyph of its own.
        for (float shift = 1e-4F; atlas.pageCount() == 1; shift += 1e-4F) {
            // The steps are tiny, but each shift makes a new key. The same glyph is therefore
            // stored again and again until the page has no room left.
            atlas.find({glyph, size, 0, shift});
        }
        for (const Rect& update : first->updates) {
            ASSERT_FALSE(update.empty());
            // An update that reached past the page would be cut by the intersection and no longer
            // equal itself. The sizes from 40 to 118 give shelves of many heights, so that some
            // end at the bottom.
            ASSERT_EQ(update.intersection(page), update);
        }
    }
}

TEST_F(GraphicsTest, AGlyphAtlasPackedAnewKeepsOnlyWhatWasFoundSinceAndLetsItsOldPageGo) {
    const Glyph glyph = graphics.fonts().shape(U"M").at(0).glyph;
    const GlyphKey small{glyph, 20};
    const GlyphKey large{glyph, 300};
    GlyphAtlas atlas(graphics.fonts());
    atlas.find(large);
    atlas.find(small);
    atlas.trim();
    // Both glyphs were found before this mark and only the small one is found after it. That is
    // what lets compact() drop the large one.
    const std::uint64_t since = atlas.frame();
    const AtlasGlyph before = atlas.find(small);
    atlas.trim();
    const auto pixelsOf = [](const AtlasGlyph& found) {
        // The coordinates are shares of a full page, so they are multiplied by PageSize and not by
        // the height of the bitmap, which may hold fewer rows.
        const auto pixels = [](float share) { return static_cast<int>(share * GlyphAtlas::PageSize); };
        return found.page->bitmap.cropped(pixels(found.uv.x), pixels(found.uv.y), pixels(found.uv.width),
                                          pixels(found.uv.height));
    };
    const Bitmap shape = pixelsOf(before);
    const std::size_t bytes = atlas.bytes();

    ASSERT_TRUE(atlas.compact(since));
    const AtlasGlyph after = atlas.find(small);
    // The glyph moves to another page, so its place there may differ, but its box and pixels may
    // not. Whoever kept the old result must look the glyph up again.
    EXPECT_NE(after.page, before.page);
    EXPECT_EQ(after.box, before.box);
    EXPECT_EQ(pixelsOf(after).pixels, shape.pixels);
    EXPECT_LT(atlas.bytes(), bytes / 2);
    EXPECT_EQ(atlas.pageCount(), 1U);
    EXPECT_FALSE(atlas.compact(since)) << "Nothing more to let go";
    // The result found before still owns the old page. A count above 1 would mean that the atlas
    // holds it too and that its memory is not released.
    EXPECT_EQ(before.page.use_count(), 1) << "Only this test holds the old page";
}

TEST_F(GraphicsTest, GlyphPagesPackedAnewShowTheWindowAsItWas) {
    show<Text>({0, 200}, {400, 100}, "MW@ gly");
    auto& large = show<Text>({0, -200}, {1000, 400}, "ABCDEFGH");
    large.setSize(200);
    graphics.buildFrame();
    // Once the large text is gone, its glyphs are the ones that nothing shows any more, and they
    // make up the room that packing can win back.
    large.node().destroy();
    stage.frame();
    graphics.buildFrame();
    const Bitmap before = graphics.screenshot().pixels();
    const std::size_t bytes = graphics.cachedBytes();

    ASSERT_TRUE(graphics.compactGlyphs());
    EXPECT_LT(graphics.cachedBytes(), bytes);
    // What the window was last drawn from uses the old places of the glyphs, so packing has to ask
    // for a new frame even though nothing on the stage has moved.
    EXPECT_TRUE(stage.needsRedraw());
    EXPECT_EQ(graphics.screenshot().pixels().pixels, before.pixels);
    EXPECT_FALSE(graphics.compactGlyphs());
}

TEST_F(GraphicsTest, APictureThatComesToRestAtAnotherSizeLetsTheOldOneGo) {
    Node& badge = show<Image>({}, {200, 200}, twoTone()).node();
    graphics.buildFrame();
    graphics.buildFrame();
    const std::size_t large = graphics.cachedBytes();
    badge.setScale(0.5F);
    for (int frame = 0; frame < 10; ++frame) {
        graphics.buildFrame();
    }
    // Going back soon after costs nothing.
    EXPECT_GT(graphics.cachedBytes(), large);
    for (int frame = 0; frame < 300; ++frame) {
        graphics.buildFrame();
    }
    // At half the scale the picture needs a quarter of the pixels. Staying within half of the
    // former bytes is possible only once the larger raster has been dropped.
    EXPECT_LE(graphics.cachedBytes(), large / 2);

    // The same while only an ambient loop moves, at a tenth of the frames.
    badge.setScale(1);
    for (int frame = 0; frame < 10; ++frame) {
        graphics.buildFrame();
    }
    EXPECT_GT(graphics.cachedBytes(), large);
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty frames set 100 ms apart make six seconds on the fixture's clock. The smaller
        // raster must go within them, though they are only a fifth as many frames as the loop
        // above ran.
        clock.advance(100ms);
        graphics.buildFrame();
    }
    EXPECT_LE(graphics.cachedBytes(), large);
}

TEST_F(GraphicsTest, ThePictureCacheStaysBoundedAndKeepsWhatIsShown) {
    auto& image = show<Image>({}, {800, 800});
    graphics.screenshot();
    const std::size_t before = graphics.cachedBytes();
    std::vector<Picture> pictures;
    for (int i = 0; i < 30; ++i) {
        pictures.push_back(Picture::fromSvg(fmt::format(
            R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#{:02X}0000"/></svg>)", 100 + 5 * i)));
        // The pictures are also kept in the vector, so nothing is freed because its picture is
        // gone. It is the cache itself that has to drop old rasters.
        image.setPicture(pictures.back());
        // Each picture has its own red, from 100 to 245 in steps of 5. A full cache must still
        // show the new picture and not one from before.
        EXPECT_EQ(colorAt(graphics.screenshot().pixels(), {}).r, 100 + 5 * i);
        ASSERT_LE(graphics.cachedBytes(), before + PictureCache::MaxBytes + 2 * 512 * 512 * sizeof(Color)) << i;
    }
    // Shows that the cache did fill up. If it kept nothing, the limit above would hold without
    // being put to the test.
    EXPECT_GT(graphics.cachedBytes(), before + PictureCache::MaxBytes / 2);
}

TEST(BitmapTest, AClearPixelTakesTheColourOfAVisibleNeighbourUpToTheEdges) {
    // Red in the top left corner and blue in the middle of five by five.
    Bitmap bitmap(5, 5);
    bitmap.at(0, 0) = Red;
    bitmap.at(2, 2) = Blue;
    // Only the colour spreads, and alpha stays 0. Filtering mixes a visible pixel with its clear
    // neighbours, and their colour would otherwise tint the edge.
    bitmap.bleedEdges();
    const Color clearRed{255, 0, 0, 0};
    const Color clearBlue{0, 0, 255, 0};
    const struct {
        int x;
        int y;
        Color color;
    } cases[] = {
        {0, 0, Red},          {1, 0, clearRed},     {0, 1, clearRed},     {1, 1, clearRed},
        {2, 2, Blue},         {2, 1, clearBlue},    {1, 2, clearBlue},    {3, 3, clearBlue},
        {2, 0, Color::Clear}, {0, 4, Color::Clear}, {4, 2, Color::Clear}, {4, 4, Color::Clear},
    };
    // The colour goes one pixel far, diagonals included: 2,0 is two away from both and stays as it
    // was. The pixel at 1,1 touches red and blue alike and is expected to take the red.
    for (const auto& [x, y, color] : cases) {
        EXPECT_EQ(bitmap.at(x, y), color) << x << "," << y;
    }
}

TEST(PictureTest, SurvivesSavingAndRefusesWhatIsNoPicture) {
    const test::TempDir folder;
    const Picture original = twoTone().resized(64, 32);
    original.savePng(folder.path() / "flag.png");
    const Picture png = Picture::fromFile(folder.path() / "flag.png");
    EXPECT_EQ(png.name(), "flag");
    EXPECT_EQ(png.size(), Vec2(64, 32));
    EXPECT_EQ(png.pixels().pixels, original.pixels().pixels);
    // The crop reaches past the picture of 64 by 32 and is cut to what is there: 4 pixels across
    // from 60 and 12 down from 20. Blue starts at row 16, so all 48 are blue.
    EXPECT_EQ(png.cropped({60, 20, 50, 50}).pixels().pixels, std::vector(4 * 12, Blue));
    // JPEG does not keep colours exactly, so the red is given a limit rather than compared for
    // equality as with PNG.
    EXPECT_GT(Picture::fromBytes(original.encodeJpeg()).pixels().at(5, 3).r, 240);

    replaceFile(folder.path() / "cut.png", original.encodePng().substr(0, 50));
    EXPECT_FALSE(Picture::fromFile(folder.path() / "cut.png"));
    EXPECT_FALSE(Picture::fromFile(folder.path() / "absent.png"));
    EXPECT_FALSE(Picture::fromBytes(""));
    EXPECT_FALSE(Picture::fromBytes("<html>Not found</html>"));
    EXPECT_FALSE(Picture::named("../pictures/coin"));
    EXPECT_THROW(Picture().encodePng(), std::runtime_error);
}

TEST(PictureTest, APictureThatDeclaresMoreThanIsEverDrawnIsRefusedBeforeItIsUnpacked) {
    // A JPEG whose start of frame is made to declare 30,000 pixels a side.
    std::string jpeg = Picture(Bitmap(300, 200)).encodeJpeg();
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_EQ(Picture::declaredSize(jpeg), Vec2(300, 200));
    // In the frame header the marker and the length take two bytes each and the precision one, so
    // the height and width start at byte 5, two bytes each. 7530 in hexadecimal is 30,000. The
    // pixel data stays that of the small picture.
    jpeg.replace(frame + 5, 4, "\x75\x30\x75\x30");
    EXPECT_EQ(Picture::declaredSize(jpeg), Vec2(30'000, 30'000));
    EXPECT_FALSE(Picture::fromBytes(jpeg));

    // The limit itself is still accepted and one pixel more is not.
    EXPECT_EQ(Picture::fromBytes(test::hugePng(MaxPictureSide, 1)).size(), Vec2(MaxPictureSide, 1));
    EXPECT_FALSE(Picture::fromBytes(test::hugePng(MaxPictureSide + 1, 1)));
    const auto drawing = [](std::string_view size) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="9" height="9"/></svg>)", size);
    };
    EXPECT_EQ(Picture::fromSvg(drawing(R"(width="4096" height="10")")).size(), Vec2(4096, 10));
    EXPECT_FALSE(Picture::fromSvg(drawing(R"(width="30000" height="10")")));
    // With no width or height given, the size comes from the viewBox and has to meet the same
    // limit.
    EXPECT_FALSE(Picture::fromSvg(drawing(R"(viewBox="0 0 10 30000")")));
    // A small drawing can still be asked for at any size, so the limit applies again when its
    // pixels are made. The answer is then empty.
    EXPECT_TRUE(Picture::fromSvg(drawing(R"(width="10" height="10")")).pixels(MaxPictureSide + 1, 10).empty());

    const test::TempDir folder;
    const std::pair<std::string, std::string> files[] = {
        {"huge.png", test::hugePng(30'000, 30'000)},
        {"huge.jpg", jpeg},
        {"huge.svg", drawing(R"(width="30000" height="30000")")},
        {"long.png", Picture(Bitmap(2, 2)).encodePng() + std::string(Picture::MaxFileBytes, '\0')},
    };
    std::vector<std::string> lines;
    const Owner listening;
    Log log;
    log.setEcho(false);
    // The log is declared after the lines it writes to and is therefore destroyed before them, so
    // the reference captured here stays good for as long as the log can send a message.
    log.onMessage.connect(listening, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    for (const auto& [name, bytes] : files) {
        replaceFile(folder / name, bytes);
        EXPECT_FALSE(Picture::fromFile(folder / name)) << name;
        // Each refusal has to be reported exactly once and with the file's path. The lines are
        // cleared after each file so that the next one is counted by itself. The last file is
        // refused for its length, as its picture is only 2 by 2.
        ASSERT_EQ(lines.size(), 1U) << name;
        EXPECT_THAT(lines.front(), testing::HasSubstr((folder / name).string()));
        lines.clear();
    }
}

}  // namespace
}  // namespace pellow

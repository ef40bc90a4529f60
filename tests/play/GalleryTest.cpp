#include "drive/Bands.h"
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "ui/kit/Kit.h"

namespace pellow::test {
namespace {

/// A window of the gallery's, named by its shape.
struct WindowShape {
    const char* name;
    Vec2 size;
};

void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name;
}

const WindowShape WindowShapes[] = {{"Ratio9to16", Gallery::WindowSizes[0]},
                                    {"Ratio9to20", Gallery::WindowSizes[1]},
                                    {"Ratio3to4", Gallery::WindowSizes[2]}};
static_assert(std::size(WindowShapes) == Gallery::WindowSizes.size());

class GalleryTest : public PlayTest, public ::testing::WithParamInterface<WindowShape> {
protected:
    /// The rank that a finished challenge's card gives the player, and the player's place on its friends board.
    static std::pair<std::string, int> rankAndPlace() {
        std::string rank;
        for (const SeenNode& seen : seenNodes()) {
            if (seen.text() != "Your rank today") {
                continue;
            }
            for (const SeenNode& value : seenNodes()) {
                if (value.node != seen.node && value.node->parent() == seen.node->parent() && !value.text().empty()) {
                    rank = value.text();
                }
            }
        }
        for (int place = 1; place <= 10; ++place) {
            if (std::ranges::count(textsIn("onLBItemClick" + std::to_string(place)), "You") > 0) {
                return {rank, place};
            }
        }
        return {rank, 0};
    }
};

// Each exhibit shows a state that the game reaches: the rank of the day counts the friends listed under it, and a
// race that has run for a while has rivals who have played.
TEST_P(GalleryTest, EverySceneAndScreenOpensWithItsTextsWhole) {
    start().resize(GetParam().size);
    const auto reachable = [](const std::string& exhibit) {
        if (exhibit == "A finished challenge's alternative result") {
            const auto [rank, place] = rankAndPlace();
            EXPECT_EQ(rank, std::to_string(place)) << exhibit;
        } else if (exhibit == "A race won" || exhibit == "A race past its event") {
            const auto unplayed =
                std::ranges::count_if(seenNodes(), [](const SeenNode& seen) { return seen.text() == "00:00"; });
            EXPECT_LT(unplayed, 4) << exhibit;
        }
    };
    EXPECT_EQ(Gallery(game()).tour(reachable), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest, ::testing::ValuesIn(WindowShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// What the gallery holds every screen to: a thing to tap is drawn at least a target's size, whatever margin takes
// touches around it, and a text is shown at least at the kit's smallest size, after it shrinks and scales.
class GalleryMeasureTest : public PlayTest {
protected:
    Node& pad() {
        start().resize(Gallery::WindowSizes[0]);
        play("wait 1");
        Node& pad = engine().canvas().addChild("Pad").setSize({1080, 1920});
        kit::background(pad);
        return pad;
    }
};

TEST_F(GalleryMeasureTest, FindsATargetDrawnSmallerThanATargetThoughItsMarginTakesTheRest) {
    Node& pad = this->pad();
    kit::button(pad, "onBtnWhole", "Whole", kit::Green, [] {}).node().setSize({300, kit::Target}).setY(300);
    auto& pill = kit::button(pad, "onBtnPill", "Pill", kit::Green, [] {});
    pill.setMargin(7).node().setSize({270, 96}).setY(-300);
    game().wait(0.1s);
    EXPECT_EQ(targetFaults(kit::Target), std::vector<std::string>{"'onBtnPill' is a target of 270 by 96"});
}

TEST_F(GalleryMeasureTest, FindsATextShownUnderTheSmallestSizeByShrinkingOrScaling) {
    Node& pad = this->pad();
    kit::label(pad, "Caption", kit::TextSize::Caption).node().setY(400);
    kit::label(pad, "RANK", 26).node().setY(200);
    kit::label(pad, "Scaled", kit::TextSize::Caption).node().setScale(0.85F);
    // A text that does not fit ends in an ellipsis before it shrinks under the smallest size.
    kit::label(pad, "A long name that does not fit", kit::TextSize::Small).node().setWidth(300).setY(-200);
    Text& narrow = pad.spawn<Text>("Narrow", "A long name that does not fit", kit::TextSize::Small);
    narrow.node().setSize({300, 60}).setY(-400);
    game().wait(0.1s);
    EXPECT_EQ(smallTextFaults(kit::TextSize::Caption),
              (std::vector<std::string>{"'RANK' is shown at 26 units", "'Scaled' is shown at 26 units",
                                        "'A long name that does not fit' is shown at 24 units"}));
}

// A badge stands out of the corner of what it marks: a part that clips what it holds cuts it off unless it leaves the
// badge's reach around it, as does the edge of the window. A row that a list has scrolled half out of sight takes its
// badge with it, which is no fault.
TEST_F(GalleryMeasureTest, FindsABadgeCutOffWhileWhatItMarksIsWhole) {
    Node& pad = this->pad();
    const Vec2 cardSize{600, 200};
    const auto marked = [&](std::string name, Vec2 offset, Insets room) {
        Node& frame = pad.addChild(name + "Frame").setClipping(true);
        frame.place(Anchor::Center, offset, cardSize + Vec2{room.left + room.right, room.top + room.bottom});
        Node& card = kit::card(frame).node().setName(std::move(name)).stretch(room);
        kit::badge(card).setCount(3);
    };
    marked("Tight", {0, 600}, {});
    const Vec2 reach = kit::BadgeReach;
    marked("Roomy", {0, 200}, {.left = reach.x, .top = reach.y, .right = reach.x, .bottom = reach.y});
    marked("HalfScrolled", {0, -200}, {.bottom = -cardSize.y / 2});
    kit::badge(kit::card(pad).node().setName("AtTheEdge").place(Anchor::TopRight, {}, cardSize)).setCount(3);
    game().wait(0.1s);
    EXPECT_EQ(badgeFaults(),
              (std::vector<std::string>{"the badge of 'Tight' is cut off", "the badge of 'AtTheEdge' is cut off"}));
}

// What the gallery holds a full screen's height to: no band higher than allowed between two parts that follow each
// other down it, though parts side by side and the inside of a card are no band.
TEST_F(GalleryMeasureTest, FindsABandBetweenPartsButNoneAlongARowOrInsideACard) {
    // The pad's background hides Home beneath it, with its tab bar and its parts, which show nothing of its bands.
    Node& pad = this->pad();
    constexpr float Tile = 200;
    pad.spawn<Box>("Header", kit::CardColor).node().dockTop(Tile);
    for (const float x : {-340.0F, 0.0F, 340.0F}) {
        kit::card(pad).node().setName("Tile").place(Anchor::Top, {x, -500}, {300, Tile});
    }
    Node& card = kit::card(pad).node().place(Anchor::Top, {0, -724}, {900, 600});
    kit::label(card, "Top of the card").node().place(Anchor::Top, {0, -24}, {800, 60});
    kit::label(card, "Foot of the card").node().place(Anchor::Bottom, {0, 24}, {800, 60});
    kit::label(pad, "At the foot").node().dockBottom(60, 48);
    game().wait(0.1s);
    const BandFaults faults = bandFaults(120);
    EXPECT_EQ(faults.between, (std::vector<std::string>{"a band of 300 units lies between Header and Tile",
                                                        "a band of 488 units lies between Card and 'At the foot'"}));
    EXPECT_EQ(faults.atFoot, std::vector<std::string>{});
}

// A taller window may widen no gap between the parts of a screen by more than a margin, the rows of a card included,
// but what lies over the foot's main action may take what it adds.
TEST_F(GalleryMeasureTest, FindsAGapThatATallerWindowWidensButNoneOverTheFootsAction) {
    start().resize(Gallery::WindowSizes[1]);
    play("wait 1");
    const auto padWithACard = [&](bool reachingTheFoot) -> Node& {
        Node& pad = engine().canvas().addChild("Pad").stretch();
        kit::background(pad);
        pad.spawn<Box>("Header", kit::CardColor).node().dockTop(200);
        Node& shown = kit::card(pad).node();
        if (reachingTheFoot) {
            shown.stretch({.left = 90, .top = 260, .right = 90, .bottom = 60});
        } else {
            shown.place(Anchor::Top, {0, -260}, {900, 1360});
        }
        kit::label(shown, "Top of the card").node().place(Anchor::Top, {0, -24}, {800, 60});
        kit::label(shown, "Foot of the card").node().place(Anchor::Bottom, {0, 24}, {800, 60});
        return pad;
    };
    // A card that reaches to the foot parts its rows on a taller window.
    padWithACard(true);
    game().wait(0.1s);
    EXPECT_THAT(Gallery::widenedGaps(game()),
                testing::ElementsAre(
                    testing::HasSubstr("the gap between 'Top of the card' and 'Foot of the card' widens from")));
    engine().canvas().find("Pad")->destroy();

    // One of its 9:16 height leaves the rest over the button at the foot.
    Node& pad = padWithACard(false);
    kit::button(pad, "Go", "Go", kit::Green, [] {}).node().dockBottom(kit::ButtonHeight, kit::Margin, kit::Margin);
    game().wait(0.1s);
    EXPECT_THAT(Gallery::widenedGaps(game()), testing::IsEmpty());
    const auto overTheButton = testing::Contains(testing::HasSubstr("and Face"));
    EXPECT_THAT(bandFaults(120).between, overTheButton);
    EXPECT_THAT(bandFaults(120, Gallery::addedHeight()).between, testing::Not(overTheButton));
}

// The rows of a list, however few, leave an empty area that is the list's own; the few parts of a page that would
// scroll on a small window leave a band at its foot.
TEST_F(GalleryMeasureTest, FindsABandUnderThePartsOfAPageButNoneUnderTheRowsOfAList) {
    Node& pad = this->pad();
    pad.spawn<Box>("Header", kit::CardColor).node().dockTop(200);
    const auto fill = [&pad](std::string name, Node& (*column)(Node&, float, Insets)) -> Node& {
        Node& area = pad.addChild(std::move(name)).stretch({.top = 200});
        kit::card(column(area, kit::Gap, Insets::all(kit::Margin))).node().setName("Row").setHeight(300);
        return area;
    };
    Node& page = fill("Page", kit::scrollColumn);
    game().wait(0.1s);
    EXPECT_EQ(bandFaults(120).atFoot, std::vector<std::string>{"a band of 1372 units lies between Row and the foot"});
    page.setActive(false);
    fill("List", kit::listColumn);
    game().wait(0.1s);
    EXPECT_EQ(bandFaults(120).atFoot, std::vector<std::string>{});
}

// Ways a band could hide from the measure: a screen with no header keeps its content low, a text's node reaches far
// below its line, a pill higher up bears the banner's name, beneath which nothing was measured, or a page looks like a
// dialog by the name of its body or by the colour through which what it covers still shows.
struct HiddenBand {
    const char* name;
    void (*build)(Node& pad);
    BandFaults expected;
};

void PrintTo(const HiddenBand& band, std::ostream* out) {
    *out << band.name;
}

const HiddenBand HiddenBands[] = {
    {"NoHeader",
     [](Node& pad) {
         kit::label(pad, "Low").node().place(Anchor::Top, {0, -400}, {800, 60});
         kit::label(pad, "At the foot").node().dockBottom(60, 48);
     },
     {.between = {"a band of 400 units lies between the top and 'Low'",
                  "a band of 1352 units lies between 'Low' and 'At the foot'"}}},
    {"TallText",
     [](Node& pad) {
         pad.spawn<Box>("Header", kit::CardColor).node().dockTop(200);
         kit::label(pad, "Under the header").setAlign(Align::UpperCenter).node().stretch({.top = 200, .bottom = 600});
         kit::label(pad, "At the foot").node().dockBottom(60, 48);
     },
     {.between = {"a band of 1550 units lies between 'Under the header' and 'At the foot'"}}},
    {"PillCalledBanner",
     [](Node& pad) {
         pad.spawn<Box>("Header", kit::CardColor).node().dockTop(200);
         pad.spawn<Box>("Banner", kit::Gold.face).node().place(Anchor::Top, {0, -200}, {400, 100});
         kit::label(pad, "Under the pill").node().place(Anchor::Top, {0, -300}, {800, 60});
     },
     {.atFoot = {"a band of 1560 units lies between 'Under the pill' and the foot"}}},
    {"BodyCalledAsADialogsCard",
     [](Node& pad) {
         pad.spawn<Box>("Header", kit::CardColor).node().dockTop(200);
         Node& body = pad.addChild(std::string(kit::DialogCardName)).stretch({.top = 200});
         kit::card(body).node().setName("Row").place(Anchor::Top, {0, -kit::Margin}, {900, 300});
     },
     {.atFoot = {"a band of 1372 units lies between Row and the foot"}}},
    {"PageThatDimsWhatItCovers",
     [](Node& pad) {
         Node& page = pad.addChild("Page").stretch();
         kit::backdrop(page, kit::DimColor.withAlpha(0.97F));
         page.spawn<Box>("Header", kit::CardColor).node().dockTop(200);
         kit::card(page).node().setName("Row").place(Anchor::Top, {0, -200 - kit::Margin}, {900, 300});
     },
     {.atFoot = {"a band of 1372 units lies between Row and the foot"}}},
};

class GalleryBandTest : public GalleryMeasureTest, public ::testing::WithParamInterface<HiddenBand> {};

TEST_P(GalleryBandTest, FindsABandThatAPartWouldHide) {
    GetParam().build(pad());
    game().wait(0.1s);
    const BandFaults faults = bandFaults(120);
    EXPECT_EQ(faults.between, GetParam().expected.between);
    EXPECT_EQ(faults.atFoot, GetParam().expected.atFoot);
}

INSTANTIATE_TEST_SUITE_P(, GalleryBandTest, ::testing::ValuesIn(HiddenBands),
                         [](const auto& info) { return std::string(info.param.name); });

// A dialog sits in the middle of the screen that it dims and keeps its size, so it leaves no band to measure.
TEST_F(GalleryMeasureTest, MeasuresNoBandAroundADialog) {
    this->pad().spawn<Box>("Header", kit::CardColor).node().dockTop(200);
    const kit::Dialog dialog = kit::dialog(engine().canvas().addChild("Dialog").setSize({1080, 1920}), "A dialog");
    kit::label(dialog.body, "Short");
    game().wait(0.1s);
    const BandFaults faults = bandFaults(120);
    EXPECT_EQ(faults.between, std::vector<std::string>{});
    EXPECT_EQ(faults.atFoot, std::vector<std::string>{});
}

// The lives' dialog shows the countdown and the buying buttons only while a life is missing. A life that comes back
// between two openings changes the card, which says nothing of how the window reached its shape.
class GalleryReopeningTest : public PlayTest {};

TEST_F(GalleryReopeningTest, ComparesOnlyOpeningsOfADialogThatShowTheSame) {
    start().resize(Gallery::WindowSizes[2]);
    Gallery gallery(game());
    const TimeSpan interval = std::chrono::minutes(globals().lifeUnlockInterval);
    globals().userProfile->lives = 4;
    AppManager::instance().updateUserProfile(globals().userProfile);
    prefs().setDate("LifeUnlockTime", DateTime::now() - interval + 5s);

    play("open NoMoreLifeScreen \n wait 2.5");
    ASSERT_TRUE(game().shows("Next life in:"));
    EXPECT_EQ(gallery.reopeningFault("open NoMoreLifeScreen", 2.5s), std::nullopt);
    EXPECT_TRUE(game().shows("Full"));
}

}  // namespace
}  // namespace pellow::test

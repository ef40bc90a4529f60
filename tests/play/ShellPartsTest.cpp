/*
 * Tries the parts around the screens one by one: sounds and music, window fitting, notices,
 * panels, page layout and lists. SetUp() starts the game for each test in the bare `Stage` scene,
 * and the parts are hung below `stage_`, which is set when that scene is built. Callbacks from
 * note() write to `calls_` and the game's log goes to `log_`, so a test can check what was
 * reported as well as what is shown. Sizes are measured after a frame or a short wait, since the
 * layout has not yet run when a node is added.
 */
#include "engine/audio/Audio.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "platform/local/LocalDevice.h"
#include "play/ShellFixture.h"
#include "ui/kit/Kit.h"
#include "ui/shell/LayoutHelpers.h"
#include "ui/shell/NavigationController.h"
#include "ui/shell/ScreenAids.h"
#include "ui/shell/Toast.h"
#include "ui/shell/list/ListViewZembra.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShellParts : public ShellTest {
protected:
    void SetUp() override { startOnStage(); }

    // A row named `Fixed` gets a check box that the player cannot tick. The frame at the end lays
    // the rows out, so that they can be tapped on return.
    ListViewZembra& listOf(ListRowLayout layout, ListViewZembra::Order order, std::vector<std::string> names) {
        auto& list = stage_->addChild().stretch().add<ListViewZembra>(layout, order);
        for (const std::string& name : names) {
            list.Add({.leftText1 = name, .buttonText = "Play " + name, .checkBoxInteractable = name != "Fixed"});
        }
        game().frame();
        return list;
    }
};

TEST_F(ShellParts, AClickCompletesOnceAfterItsSoundOrAtOnceWithoutOne) {
    const auto& device = dynamic_cast<platform::LocalDevice&>(platform::device());
    const int pulses = device.pulses();
    MusicController::playClickEffects(note("done"));
    EXPECT_THAT(calls_, IsEmpty());
    // Twice the length of the sound, so that a second completion would have time to be noted as
    // well.
    game().wait(2 * Audio::instance().length("click") + 0.05s);
    EXPECT_THAT(takeCalls(), ElementsAre("done"));

    globals().gameSettings.sounds = false;
    Audio::instance().clearPlayed();
    MusicController::playClickEffects(note("done"));
    MusicController::playCoinsSfx();
    // No time has passed since the call: without a sound there is nothing to wait for.
    EXPECT_THAT(takeCalls(), ElementsAre("done"));
    EXPECT_THAT(Audio::instance().played(), IsEmpty());
    // Two clicks give two pulses, one with sounds on and one with them off.
    EXPECT_EQ(device.pulses(), pulses + 2);

    play("set device.vibrator=false\nset log=true");
    MusicController::playClickEffects(note("done"));
    // A device that cannot vibrate puts a line in the log, but the click still completes.
    EXPECT_THAT(takeCalls(), ElementsAre("done"));
    EXPECT_THAT(log_, HasSubstr("cannot vibrate"));
}

TEST_F(ShellParts, TheMusicRestartsOnlyWhenItsTrackChanges) {
    Audio& audio = Audio::instance();
    EXPECT_EQ(audio.music(), "");
    audio.clearPlayed();
    // Set in memory only, which matters further down when the stored setting is read again.
    globals().gameSettings.music = true;
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
    MusicController::setupMusic();
    // The event and the direct call both ask for the music, and the single entry shows that a
    // track already playing is not begun again.
    EXPECT_THAT(audio.played(), ElementsAre("music_1"));
    openLevel(5);
    EXPECT_EQ(audio.music(), "music_2");

    // The stored setting is still off, and it is read again after an advertisement.
    EventBusManager::publishEvent(EvtType::OnRvClosed);
    game().wait(4.5s);
    EXPECT_EQ(audio.music(), "");
}

TEST_F(ShellParts, TheMusicFadesWithinItsRange) {
    globals().gameSettings.music = true;
    MusicController::setupMusic();
    MusicController::musicVolumeDown();
    game().wait(0.5s);
    EXPECT_EQ(Audio::instance().musicVolume(), 0);
    MusicController::musicVolumeUp();
    game().wait(1s);
    // The fade ends at 0.7 and not at 1; the tolerance allows for rounding in its steps.
    EXPECT_NEAR(Audio::instance().musicVolume(), 0.7F, 0.001F);
}

TEST_F(ShellParts, TheSafeAreaAndTheBackgroundFollowTheWindow) {
    Node& frame = stage_->addChild().stretch();
    frame.addChild("SafeArea");
    frame.add<GameSafeAreaManager>().onResolutionChange.connect(*this, note("resized"));
    // The parent is scaled to a half and moved up by 300, so the background has to undo both to
    // cover the canvas.
    Node& background = stage_->addChild().setScale(0.5F).setY(300).addChild();
    background.add<CanvasBackgroundFitter>();

    play("wait 0.1\nsize 540x1200\nwait 0.1");
    // Frames ran before and after the change of size, yet a single report may come.
    EXPECT_THAT(takeCalls(), ElementsAre("resized"));
    EXPECT_EQ(GameSafeAreaManager::GetSafeAreaSize(), GameSafeAreaManager::GetCanvasSize());
    EXPECT_NEAR(background.worldRect().height, GameSafeAreaManager::GetCanvasSize().y, 0.1F);
    EXPECT_NEAR(background.worldRect().center().y, 0, 0.1F);
}

TEST_F(ShellParts, AHeaderDropsOnceHoweverOftenItIsAsked) {
    Node& header = stage_->addChild().setY(100);
    auto& offset = stage_->add<FooterScreenHeaderOffset>(header);
    // The offset is 30. Asked for twice it must leave the header at 70 and not at 40, and taking
    // it back must give exactly 100 again.
    for (const auto& [apply, y] : {std::pair{false, 100}, {true, 70}, {true, 70}, {false, 100}}) {
        offset.ApplyOffset(apply);
        EXPECT_EQ(header.position().y, y);
    }
}

TEST_F(ShellParts, AScreenThatTheRegistryHasForgottenIsLoggedAndStaysClosed) {
    // Leaves Help without a template and logs the line that would register it.
    ScreenAids::testCodeGenerate1();
    pushScreen(ScreenType::Help, HelpData{});
    EXPECT_THAT(log_, HasSubstr("registry.add<Help>(ScreenType::Help);"));
    EXPECT_THAT(log_, HasSubstr("No template is set for screen Help"));
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(ShellParts, ASecondToastGetsItsFullTime) {
    auto& toast = stage_->spawn<Toast>("Toast");
    toast.show("First");
    game().wait(2.5s);
    // Comes 2.5 seconds into the first toast. A timer left over from that one would hide this text
    // too early; it must still be there after another 2.5 seconds and be gone after 3.7.
    toast.show("Second");
    game().wait(2.5s);
    EXPECT_TRUE(game().shows("Second"));
    game().wait(1.2s);
    EXPECT_FALSE(game().shows("Second"));
}

TEST_F(ShellParts, TheInGameNotificationFadesByItselfAndMakesWayOnceHidden) {
    ScreensManager& manager = ScreensManager::instance();
    manager.showInGameNoti("First");
    // Asked for while the first is up, this one is dropped and not queued, which is why it is
    // asked for again below.
    manager.showInGameNoti("Second");
    game().wait(0.8s);
    EXPECT_TRUE(game().shows("First"));
    game().wait(1.5s);
    EXPECT_FALSE(game().shows("First"));
    // A notice that has faded still holds the place until it is hidden.
    manager.hideInGameNoti();
    game().wait(0.7s);
    manager.showInGameNoti("Second");
    game().untilText("Second");
}

TEST_F(ShellParts, PanelsTakeTurnsUnderTheBanner) {
    NavigationController navigation;
    navigation.topBanner = kit::label(*stage_).node().setPivot(Anchor::Top);
    for (const char* name : {"One", "Two", "Three"}) {
        // The panels wait 1600 units to the right, outside the view, until they are called in.
        kit::label(stage_->addChild(name).setX(1600), std::string("Panel ") + name);
    }
    navigation.overlayPanelToNavigate("One", "First");
    // Follows without a frame in between, so the first panel is sent away before it has arrived,
    // and the second must still end up alone.
    navigation.navigateTo("Two", "Second");
    game().wait(1.5s);
    EXPECT_TRUE(game().shows("Panel Two") && game().shows("Second"));
    EXPECT_FALSE(game().shows("Panel One"));
    navigation.navigateFromSide("Three", "Third");
    game().wait(1.5s);
    EXPECT_TRUE(game().shows("Panel Three"));
    EXPECT_FALSE(game().shows("Panel Two"));
}

// A page of a few parts keeps them to its top. To fill a 9:16 window its picture comes in first, then its rows grow
// alike up to half as high again, then its gaps widen by up to a margin, and what they leave past a margin at the foot
// goes to the rows again, up to twice their height; a page that holds more than its view grows nothing and scrolls. A
// taller window keeps those rows and gaps: what it adds goes to the picture, up to the column's width, and then to the
// part that grows.
TEST_F(ShellParts, APageFillsA916WindowWithItsRowsAndATallerOneWithItsPartThatGrows) {
    // The window's height is in pixels at a width of 540, the other sizes in canvas units at a
    // width of 1080.
    struct Case {
        float window;
        float view;
        bool withPicture;
        float picture;
        float row;
        float gap;
        float grown;
    };
    // A window of 1200 is 240 pixels taller than one of 960, which makes 480 canvas units. The
    // view of 1364 thus becomes 1844 with its rows still at 150, and the picture takes the rest:
    // 400 + 480 = 880. Without a picture the part that grows takes it: 200 + 480 = 680.
    for (const Case& expected :
         {Case{960, 500, true, 0, 100, kit::Gap, 100}, Case{960, 992, true, 400, 100, kit::Gap, 100},
          Case{960, 1364, true, 400, 150, kit::Gap + kit::Margin, 150},
          Case{960, 1442, true, 400, 170, kit::Gap + kit::Margin, 170},
          Case{960, 1800, true, 400, 200, kit::Gap + kit::Margin, 200},
          Case{1200, 1844, true, 880, 150, kit::Gap + kit::Margin, 150},
          Case{1200, 2400, true, 880, 200, kit::Gap + kit::Margin, 200},
          Case{1200, 1844, false, 0, 200, kit::Gap + kit::Margin, 680}}) {
        game().resize({540, expected.window});
        Node& view = stage_->addChild("View").setSize({1080, expected.view});
        Node& column = kit::pageColumn(view);
        Node* picture = expected.withPicture ? &kit::stage(column, "shield", 400) : nullptr;
        std::vector<Node*> rows;
        for (int i = 0; i < 2; ++i) {
            rows.push_back(&kit::roomy(column.addChild("Row").setHeight(100)));
        }
        const Node& grown = kit::grows(column.addChild("Grows").setHeight(100));
        const Node& fixed = column.addChild("Fixed").setHeight(100);
        game().wait(0.1s);

        SCOPED_TRACE(testing::Message() << expected.window << ' ' << expected.view
                                        << (expected.withPicture ? " with a picture" : ""));
        if (picture) {
            // A picture that finds no room, as in the view of 500, is switched off and not just
            // shrunk to nothing.
            EXPECT_EQ(picture->active(), expected.picture > 0);
            EXPECT_FLOAT_EQ(picture->height(), expected.picture);
        }
        for (const Node* row : rows) {
            EXPECT_FLOAT_EQ(row->height(), expected.row);
        }
        EXPECT_FLOAT_EQ(grown.height(), expected.grown);
        EXPECT_FLOAT_EQ(fixed.height(), 100);
        // y grows upwards, so a gap runs from the lower edge of one part to the upper edge of the
        // next.
        EXPECT_FLOAT_EQ(rows[0]->worldRect().y - rows[1]->worldRect().max().y, expected.gap);
        EXPECT_FLOAT_EQ(grown.worldRect().y - fixed.worldRect().max().y, expected.gap);
        // The upper margin is measured from whatever comes first, which is a row when the picture
        // is missing or switched off.
        const Node& first = picture && picture->active() ? *picture : *rows[0];
        EXPECT_FLOAT_EQ(view.worldRect().max().y - first.worldRect().max().y, kit::Margin);
        // The next case builds its page on the same stage, so this one has to be gone by then.
        view.destroy();
        game().frame();
    }
}

TEST_F(ShellParts, AListReportsRowsByTheirPlaceAsShown) {
    using enum ListViewZembra::Order;
    // Sorted, the rows read a, B, c, so capitals do not count: by character code `B` would come
    // first and `a` would be row 1 in both orders.
    for (const auto& [order, click] : {std::pair{ByFirstText, "row 0 Play a"}, {AsAdded, "row 1 Play a"}}) {
        auto& list = listOf({.button1 = true}, order, {"B", "a", "c"});
        list.onButton1Click.connect(*this, note<int, const std::string&>("row"));
        tap("Play a");
        EXPECT_THAT(takeCalls(), ElementsAre(click));
        list.Clear();
        game().frame();
        EXPECT_FALSE(game().shows("Play"));
        list.node().destroy();
    }
}

TEST_F(ShellParts, AStruckThroughNameGetsRoomByItsLength) {
    auto& row =
        stage_->addChild().add<ListViewZembraItemComponent>(ListRowLayout{.leftText3 = true, .strikeThrough = true});
    // The width follows the number of letters in steps: 6 letters get 160, 8 get 190, 9 get 210,
    // 10 get 240 and 13 get 280.
    for (const auto& [name, width] : {std::pair{"Pellow", 160.0F},
                                      {"Pellowed", 190},
                                      {"ABCDEFGHI", 210},
                                      {"ABCDEFGHIJ", 240},
                                      {"ABCDEFGHIJKLM", 280}}) {
        row.SetData({.leftText1 = name, .leftText3 = "-"});
        game().frame();
        EXPECT_EQ(row.node().find("LText1")->size(), (Vec2{width, 60})) << name;
        // A lone dash counts as no text and hides the field; a real date brings it back on the
        // same row.
        EXPECT_FALSE(row.node().find("LText3")->active()) << name;
    }
    row.SetData({.leftText3 = "Aug 19"});
    EXPECT_TRUE(row.node().find("LText3")->active());
}

TEST_F(ShellParts, SelectingTicksOnlyTheRowsThatThePlayerCouldTick) {
    auto& list = listOf({.checkbox = true}, ListViewZembra::Order::AsAdded, {"Fixed", "Free"});
    // Aims at `Fixed`, which must stay unticked even when the code and not the player asks.
    list.Select(0);
    // Both rows have a box of this name, and the tap has to land on that of `Free`.
    tap("onCheckboxValueChanged");
    EXPECT_FALSE(list.Items()[0].isChecked);
    EXPECT_TRUE(list.Items()[1].isChecked && list.isSelected(1));
    // A second tap takes back both the tick and the selection, which must not drift apart.
    tap("onCheckboxValueChanged");
    EXPECT_FALSE(list.Items()[1].isChecked || list.isSelected(1));
}

}  // namespace
}  // namespace pellow::test

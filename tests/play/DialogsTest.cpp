/*
 * Opens the shared dialogs with different records and checks what the player sees and what the
 * caller is told. Callbacks made by note write down their label, with the argument if there is
 * one, and takeCalls hands over what has gathered since it was last asked. No screen is open when
 * a test begins, so an empty screen list afterwards means that the dialog has closed.
 */
#include "drive/Sight.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Graphics.h"
#include "model/Texts.h"
#include "platform/Prefs.h"
#include "play/ShellFixture.h"
#include "services/ads/AdsManager.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ButtonColor;

class Dialogs : public ShellTest {
protected:
    void SetUp() override { startOnStage(); }
};

TEST_F(Dialogs, EachWayOutTellsTheCallerItsOwnAnswer) {
    const InfoData info{.onPop = note<bool>("pop")};
    // The first button has no callback on purpose: tapping A must close the dialog quietly,
    // without calling the second button's callback or onPop.
    const ChoiceDialogData choice{"", "", {"A", "B"}, {Green, Red}, {{}, note<bool>("b")}, note<bool>("pop")};
    const ChoiceDialogSmallTwoBtnsData tall{"", "", {"A", "B"}, {Green, Red}, {note("a"), note("b")}, note("pop")};
    const ChoiceDialogSmallData small{"", "", "A", Green, note("a"), note<bool>("pop")};
    const ChoiceDialogSmallSingleBtnData plain{false, 1, "", "", "A", Green, note("a"), note<bool>("pop")};
    // Same record, one flag apart, so the rows below show what the flag changes. With it, the hint
    // button reports "a" alone and A merely closes with "pop true"; without it, A reports both.
    auto video = plain;
    video.isVideoAd = true;

    // One row for each way out. The record is a std::any because the screens take different types,
    // and the order of the calls matters: a button's own callback comes before onPop. The consent
    // row presses back first to show that this does not close the screen, as Accept must still be
    // there to tap.
    const struct {
        ScreenType type;
        std::any record;
        const char* command;
        std::vector<std::string> calls;
    } ways[] = {
        {ScreenType::Loader, LoaderData{note<bool>("pop")}, "back", {"pop true"}},
        {ScreenType::Loader, LoaderData{note<bool>("second")}, "tap OnBtnBack", {"second true"}},
        {ScreenType::InfoDialog, info, "tap onBtnOK", {"pop true"}},
        {ScreenType::InfoDialog, InfoData{}, "back", {}},
        {ScreenType::InfoDialogSmall, info, "tap onBtnOk", {"pop false"}},
        {ScreenType::ChoiceDialog, choice, "tap A", {}},
        {ScreenType::ChoiceDialog, choice, "tap B", {"b true"}},
        {ScreenType::ChoiceDialog, choice, "tap OnBtnBack", {"pop true"}},
        {ScreenType::ChoiceDialogTallTwoBtns, tall, "tap onBtn2Click", {"b"}},
        {ScreenType::ChoiceDialogTallTwoBtns, tall, "back", {"pop"}},
        {ScreenType::ChoiceDialogSmall, small, "tap A", {"a", "pop true"}},
        {ScreenType::ChoiceDialogSmall, small, "back", {"pop true"}},
        {ScreenType::ChoiceDialogSmallSingleBtn, video, "tap onBtnFreeHintClick", {"a"}},
        {ScreenType::ChoiceDialogSmallSingleBtn, video, "tap A", {"pop true"}},
        {ScreenType::ChoiceDialogSmallSingleBtn, plain, "tap A", {"a", "pop true"}},
        {ScreenType::InputDialogSmall, InputDialogData{.onPop = note("pop")}, "tap Cancel", {"pop"}},
        {ScreenType::GDPRScreen, GDPRScreenData{note("accept")}, "back\ntap Accept", {"accept"}},
        {ScreenType::Help, HelpData{"HELP", "Text"}, "tap OnBtnBack", {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(fmt::format("{}: {}", screenName(way.type), way.command));
        open(way.type, way.record);
        play(way.command);
        EXPECT_EQ(takeCalls(), way.calls);
        // Stops the test at once, since a dialog left open would take the commands meant for the
        // next row.
        ASSERT_THAT(game().screens(), IsEmpty());
    }
}

TEST_F(Dialogs, AHelpPageScrollsAndShowsItsBarOnlyWhenItsTextRunsPastIt) {
    std::string longText;
    for (int line = 0; line < 40; ++line) {
        longText += fmt::format("¤ Rule {}\n", line);
    }
    // The designer's help fits the page to within what its text keeps in hand below its last line.
    const std::pair<std::string, bool> pages[] = {{Texts::ldHelpText, false}, {longText, true}};
    for (const auto& [text, scrolls] : pages) {
        SCOPED_TRACE(scrolls ? "long" : "fits");
        open(ScreenType::Help, HelpData{"HELP", text});
        // Gives the upper edge of the first bulleted line, or 0 if none is seen. The page shows
        // the ¤ of the source text as a bullet, so the bullet is what to look for.
        const auto firstLine = [this] {
            const std::vector<SeenNode> seen = seenNodes();
            const auto text =
                std::ranges::find_if(seen, [](const SeenNode& one) { return one.text().starts_with("•"); });
            return text == seen.end() ? 0.0F : text->node->worldRect().max().y;
        };
        const std::vector<SeenNode> seen = seenNodes();
        EXPECT_EQ(std::ranges::any_of(seen, [](const SeenNode& one) { return one.name() == "Bar"; }), scrolls);
        const auto page = std::ranges::find(seen, "Page", &SeenNode::name);
        ASSERT_NE(page, seen.end());
        const float top = firstLine();
        const Vec2 middle = page->pixelRect().center();
        play(fmt::format("wheel {} {} -3\nwait 1", middle.x, middle.y));
        // Scrolling down moves the text up, towards larger y. On a page that fits, the line must
        // not move at all.
        EXPECT_EQ(firstLine() > top, scrolls);
        game().back();
    }
}

TEST_F(Dialogs, EveryDialogDimsWhatLiesBehindItAlike) {
    const ChoiceDialogSmallTwoBtnsData tall{"", "", {"A", "B"}, {Green, Red}, {note("a"), note("b")}, note("pop")};
    const std::pair<ScreenType, std::any> dialogs[] = {
        {ScreenType::InfoDialog, InfoData{}},
        {ScreenType::ChoiceDialog, ChoiceDialogData{"", "", {"A"}, {Green}, {note<bool>("a")}, note<bool>("pop")}},
        {ScreenType::ChoiceDialogSmall, ChoiceDialogSmallData{}},
        {ScreenType::ChoiceDialogTallTwoBtns, tall},
    };
    std::vector<Color> edges;
    for (const auto& [type, record] : dialogs) {
        open(type, record);
        const Bitmap shot = Graphics::instance().screenshot().pixels();
        // A point two pixels from the left edge at half height lies beside the panel, so it shows
        // only the dimmed background. The dialogs are compared with each other, not with a fixed
        // colour.
        edges.push_back(shot.at(2, shot.height / 2));
        popScreen(type);
        game().wait(0.5s);
    }
    EXPECT_THAT(edges, testing::Each(edges.front()));
}

TEST_F(Dialogs, OneReopenedInMidEntranceStillGrowsToItsFullSize) {
    // The canvas grows taller in a narrow window, so a dialog has its full size at every shape.
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
        game().resize(size);
        pushScreen(ScreenType::ChoiceDialogSmall, ChoiceDialogSmallData{});
        // Leaves the dialog a tenth of a second into its entrance, so the reopening below meets an
        // animation that was cut short.
        play("wait 0.1\nback");
        open(ScreenType::ChoiceDialogSmall, ChoiceDialogSmallData{});
        const Node& screen = ScreensManager::instance().screen(ScreenType::ChoiceDialogSmall)->node();
        EXPECT_NEAR(screen.find("Panel")->worldRect().width, 880, 0.1);
        game().back();
    }
}

TEST_F(Dialogs, AnUnfitRecordIsLoggedAndShowsNoButton) {
    // In turn: a record of another dialog's type, two buttons with fewer callbacks than texts, and
    // seven buttons, more than the dialog has.
    const std::pair<std::any, const char*> unfit[] = {
        {InfoData{}, "not of expected type"},
        {ChoiceDialogData{"", "", {"A", "B"}, {Green, Red}, {{}}}, "should be the same"},
        {ChoiceDialogData{.buttonTexts = std::vector<std::string>(7, "A")}, "not have enough buttons"},
    };
    for (const auto& [record, error] : unfit) {
        // The dialog is shown once beforehand, so a button left over from that showing would be
        // noticed when the unfit record arrives.
        play("open ChoiceDialog\nback");
        open(ScreenType::ChoiceDialog, record);
        EXPECT_THAT(log_, HasSubstr(error));
        EXPECT_FALSE(game().canTap("onBtn1Click"));
        game().back();
    }
}

TEST_F(Dialogs, TheInputStaysOpenUntilItsTextIsAcceptable) {
    // Lengths from 3 to 6 are allowed, and blanks do not count: " a b " has two characters and is
    // too short, while "My pack" has six and is refused only because it is on the list of
    // forbidden values.
    InputDialogData record{"Name", "", 3, 6, {"My pack"}, note<const std::string&>("saved"), note("pop")};
    const std::pair<const char*, const char*> refused[] = {{" a b ", "at least 3 characters"},
                                                           {"abcdefg", "more than 6 characters"},
                                                           {"My pack", "This value is invalid"}};
    for (const auto& [text, error] : refused) {
        open(ScreenType::InputDialogSmall, record);
        game().type(text);
        play("tap Save\nwait 1");
        EXPECT_TRUE(game().shows(error)) << text;
        // Any edit takes the message away, even one that leaves the text unacceptable.
        game().key("Backspace");
        EXPECT_FALSE(game().shows(error));
        popScreen(ScreenType::InputDialogSmall);
    }
    // The field starts with "my pac", and the typed k completes it. The result differs from the
    // forbidden value only in its capital, so the comparison is case-sensitive. Saving reports the
    // text alone, without "pop".
    record.inputFieldText = "my pac";
    open(ScreenType::InputDialogSmall, record);
    play("type k\nkey Enter");
    EXPECT_THAT(takeCalls(), ElementsAre("saved my pack"));
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(Dialogs, RewardMessagesOfferAndReportTheDoubledDailyReward) {
    // The doubling button depends on a loaded video, so the dialog must not open before one is
    // available.
    game().until([] { return AdsManager::instance().isRewardedVideoAvailable(); }, "a video");
    open(ScreenType::InfoDialogSmall, InfoData{"DAILY REWARD", "70 coins rewarded", {}, note<bool>("pop")});
    tap("OnBtnBack2x");
    EXPECT_THAT(takeCalls(), ElementsAre("pop true"));

    // Both preferences are set before the dialog opens. The stored 70 then replaces the 50 of the
    // message, and the doubling is not offered again.
    prefs().setInt("DRVideo", Status::YES);
    prefs().setString("RewardedCoinsQuantity", "70");
    open(ScreenType::InfoDialogSmall, InfoData{"Reward", "Congratulations!\n+50 FREE Coins Rewarded!"});
    EXPECT_TRUE(game().shows("+70 FREE Coins"));
    EXPECT_FALSE(game().canTap("OnBtnBack2x"));
}

}  // namespace
}  // namespace pellow::test

// The race controls' parts, from the top down, and the command behind each button.
#include "colorrace/ColorRaceService.h"
#include "colorrace/dev/ColorRaceDevControls.h"
#include "ui/dev/ColorRaceDevControlsScreen.h"
#include "ui/dev/ControlRow.h"
#include "ui/dev/TextPane.h"
#include "ui/kit/Frames.h"
#include "ui/race/LayoutScenarios.h"

namespace pellow {
namespace {

using dev::AccentTint;
using dev::ControlRow;
using dev::controlSection;
using dev::WarnTint;

// These sizes add up: the top bar and the status block take 150 units each, so the scrolling
// controls begin 300 units down.
constexpr float Margin = 20;
constexpr float Gutter = 18;
constexpr float TopBarHeight = 150;
constexpr float StatusHeight = 150;
constexpr float OutputHeight = 620;
/// Lets the end of the output scroll up clear of the screen's foot.
constexpr float FooterClearance = 260;
/// Keeps the controls clear of the scrollbar.
constexpr float ScrollbarRoom = 22;
// The delayed start sends this fixed number of days with its hours, while the immediate start
// takes its days from a stepper.
constexpr double LaterEventDays = 7;

// The commands object is looked up at each press, so no button holds a reference to it.
ColorRaceDevControls& commands() {
    return ColorRaceDevControls::instance();
}

}  // namespace

// The `add...Controls` calls append to the same column, so their order is the order on the screen.
// The output block comes last and `Report` writes into it, so that call has to stay at the end.
void ColorRaceDevControlsScreen::build() {
    node().spawn<Box>("BG", dev::Background).node().stretch().add<Touchable>();

    Node& topBar = node().spawn<Box>("TopBar", dev::Panel).node().dockTop(TopBarHeight);
    // The right inset of 320 keeps the title clear of the Back button, which is 240 wide and 20
    // from the edge and so ends 260 units in.
    kit::label(topBar, "Dev Race Controls", 54, dev::Ink, Align::MiddleLeft)
        .node()
        .stretch({.left = Margin, .right = 320});
    dev::flatButton(topBar, "Back", 40, dev::ButtonTint, [this] { OnBtnBack(); })
        .setName("BtnBack")
        .place(Anchor::Right, {-Margin, 0}, {240, kit::Target});

    status_ = &kit::label(node(), "", 30, dev::Faint, Align::UpperLeft).setRich();
    status_->node().setName("Status").dockTop(StatusHeight, TopBarHeight, Margin);

    Node& controls = node()
                         .addChild("ControlsScroll")
                         .stretch({.left = Margin, .top = TopBarHeight + StatusHeight, .right = Margin});
    // The right padding is 18 + 22 = 40 units, the gutter and the room for the scrollbar together.
    content_ = &kit::scrollColumn(controls, 10, {Gutter, 0, Gutter + ScrollbarRoom, FooterClearance});
    content_->getInParents<ScrollView>()->setBarColor(dev::Handle);
    addSourceControls();
    addWindowControls();
    addProgressControls();
    addFieldControls();
    addCoinControls();
    addOpponentControls();
    addScenarioControls();

    Node& output = content_->spawn<Box>("Output", dev::Panel).node().setHeight(OutputHeight);
    output_ = &output.add<TextPane>(TextPane::Markup::Colors);
    Report("");
}

// The command is moved into the returned action, because the press comes long after this call has
// ended. `Do` runs it then, with the click sound, the log capture and the status refresh.
ColorRaceDevControlsScreen::Command ColorRaceDevControlsScreen::run(Command command) {
    return [this, command = std::move(command)] { Do(command); };
}

// Actions that write their own report are not wrapped in `run`. `Do` reports the captured log
// lines after the command has ended, and those would replace the text that the command had just
// put there.
void ColorRaceDevControlsScreen::addSourceControls() {
    const Command flip = [this] { switchConfig(); };
    ControlRow config = controlSection(*content_, "Remote config");
    configLabel_ = &config.label("", 460).setRich();
    config.button("Switch live / debug", 330, flip, AccentTint);

    // Builds one action for each clock source. The flag is copied into the inner lambda, which
    // outlives this function.
    const auto choosing = [this](bool deviceTime) { return [this, deviceTime] { useDeviceTime(deviceTime); }; };
    clockLabel_ = &controlSection(*content_, "QA clock · Live and Debug").label("", 1000);
    ControlRow(*content_)
        .button("Server time", 300, choosing(false), AccentTint)
        .button("Device local time", 360, choosing(true), WarnTint);
}

void ColorRaceDevControlsScreen::addWindowControls() {
    ControlRow now = controlSection(*content_, "1 · Event window");
    // The button is added before its stepper so that it stands first in the row. The lambda reads
    // `days_` only when pressed, by which time the next line has set it.
    now.button("Start now", 300, run([this] { commands().StartEventNow(days_->Num()); }));
    days_ = &now.stepper("days", 150, {.initial = 7, .step = 1, .min = 1, .max = 60});
    now.label("days", 120);

    ControlRow later(*content_);
    // With the stepper at its initial 24, this sends 24 hours and 7 days. One step up makes it 30
    // hours.
    later.button("Start later", 300, run([this] { commands().StartEventInHours(hours_->Num(), LaterEventDays); }));
    hours_ = &later.stepper("hours", 150, {.initial = 24, .step = 6, .min = 1, .max = 720});
    later.label("hours", 120);

    // The flag tells the two closings apart: false closes inside the grace period, true past it.
    ControlRow(*content_)
        .button("End event now", 280, run([] { commands().EndEventNow(); }), WarnTint)
        .button("Close, inside grace", 340, run([] { commands().TriggerWindowCloseNow(false); }))
        .button("Close, past grace", 330, run([] { commands().TriggerWindowCloseNow(true); }));

    ControlRow left(*content_);
    // The stepper goes down to 0 and up to 1440 minutes, which is a whole day.
    left.button("Time remaining", 300, run([this] { commands().SetWindowRemainingMinutes(minutes_->Num()); }));
    minutes_ = &left.stepper("minutes", 150, {.initial = 5, .step = 1, .min = 0, .max = 1440});
    left.label("minutes  ·  under 1 closes it mid-level", 420);
}

void ColorRaceDevControlsScreen::addProgressControls() {
    ControlRow numbers = controlSection(*content_, "2 · Progress");
    numbers.label("steps", 120);
    steps_ = &numbers.stepper("steps", 150, {.initial = 0, .step = 1, .min = 0, .max = 99});
    // This only fills the stepper with the race's target. Nothing reaches the race until "Set
    // progress" is pressed. The service is looked up at the press, since it may not exist yet.
    numbers.button("Target", 180, [this] {
        if (const auto* race = ColorRaceService::find()) {
            steps_->set(race->TargetSteps());
        } else {
            Report("No service yet, so there is no target to fill in.");
        }
    });
    ControlRow time(*content_);
    time.label("seconds", 120);
    seconds_ = &time.stepper("seconds", 150, {.initial = 90, .step = 30, .min = 1, .max = 36000});
    // The empty label is as wide as the Target button in the row above, so the two rows are made
    // of cells with the same widths.
    time.label("", 180);

    // Both steppers are read at the press and sent together. The time goes over in thousandths, so
    // 90 seconds become 90000, the same unit that the `AwardStep` buttons below use.
    const Command setProgress = [this] { commands().SetProgress(steps_->whole(), seconds_->thousandths()); };
    ControlRow(*content_).button("Set progress", 400, run(setProgress), AccentTint);
    // Each button adds one step with a fixed time in milliseconds, so 20'000 stands for the 20
    // seconds on its label.
    ControlRow(*content_)
        .button("+1 step, fast (20s)", 330, run([] { commands().AwardStep(20'000); }))
        .button("+1 average (45s)", 320, run([] { commands().AwardStep(45'000); }))
        .button("+1 slow (180s)", 300, run([] { commands().AwardStep(180'000); }));
    ControlRow(*content_).button("Finish the attempt now", 400, run([] { commands().FinishNow(); }), WarnTint);
}

void ColorRaceDevControlsScreen::addFieldControls() {
    ControlRow rank = controlSection(*content_, "3 · Finishing rank");
    rank.label("rank", 120);
    rank_ = &rank.stepper("rank", 150, {.initial = 1, .step = 1, .min = 1, .max = 20});
    rank.label("set progress first", 300);
    // The forced rank is an override that stays apart from the progress, and the second button
    // takes it away again.
    ControlRow(*content_)
        .button("Force rank", 300, run([this] { commands().ForceRank(rank_->whole()); }))
        .button("Release the field", 340, run([] { commands().ClearForcedRank(); }));

    ControlRow modes = controlSection(*content_, "4 · The field");
    // Adds one button for a mode, with a bullet and the accent colour if that mode is the current
    // override. `mode` is copied into the action because the press comes after this function has
    // returned.
    const auto addMode = [&](const std::string& text, CohortMode mode) {
        const bool active = ColorRaceDebugOverrides::instance().Cohort == mode;
        modes.button(active ? "• " + text : text, 250, run([mode] { commands().SetCohortMode(mode); }),
                     active ? AccentTint : dev::ButtonTint);
    };
    addMode("Four roles / mixed sources", CohortMode::Off);
    addMode("Bots only", CohortMode::SimulatedOnly);
    ControlRow(*content_).label("Fast / Medium Fast / Normal / Slow. Eligible same-league ghosts replace bots.", 1000);
    // The description is returned as text and not logged, so it goes to `Report` directly.
    const Command describe = [this] { Report(commands().DescribeCohort()); };
    ControlRow(*content_)
        .button("Show the workings", 360, describe, AccentTint)
        .button("Clear every override", 380, run([] { commands().ClearAllOverrides(); }));
}

void ColorRaceDevControlsScreen::addCoinControls() {
    ControlRow typed = controlSection(*content_, "5 · Coins");
    // The typed amount is read at the press and may be 0 to 999,999. The buttons below send fixed
    // amounts and leave the stepper as it is.
    typed.button("Set coins", 280, run([this] { commands().SetCoins(coins_->whole()); }));
    coins_ = &typed.stepper("coins", 200, {.initial = 500, .step = 500, .min = 0, .max = 999'999});
    ControlRow(*content_)
        .button("0", 140, run([] { commands().SetCoins(0); }))
        .button("499", 160, run([] { commands().SetCoins(499); }))
        .button("10,000", 200, run([] { commands().SetCoins(10'000); }));
}

void ColorRaceDevControlsScreen::addOpponentControls() {
    // "Describe" gets its text as a return value and reports it. The other two answer nothing
    // here, so `run` shows whatever they log.
    controlSection(*content_, "6 · Opponent pack")
        .button("Describe", 240, [this] { Report(commands().DescribeOpponentPack()); })
        .button("Clear cache", 260, run([] { commands().ClearOpponentPack(); }))
        .button("Reload", 220, run([] { commands().ReloadOpponentPack(); }));

    controlSection(*content_, "7 · Recording")
        .button("Upload this league now", 420, run([] { commands().ForceUpload(); }))
        .label("test data — keep it on conf.debug", 440);

    // Without a service the press changes nothing, and the output keeps its last text.
    const Command schedule = [this] {
        if (auto* race = ColorRaceService::find()) {
            Report(race->DescribeOpponentSchedule());
        }
    };
    // The snapshot goes to the log. It is not wrapped in `run`, so its lines are not copied into
    // the output block.
    const Command snapshot = [] {
        if (auto* race = ColorRaceService::find()) {
            race->LogOpponentProgress("manual", true);
        }
    };
    controlSection(*content_, "Opponent diagnostics")
        .button("Log ON/OFF", 260, [this] { flipOpponentLogs(); })
        .button("Schedule", 260, schedule)
        .button("Snapshot", 260, snapshot);
}

void ColorRaceDevControlsScreen::addScenarioControls() {
    // The layout scenarios are gathered anew at each press and handed to the runner, whose whole
    // result replaces the output.
    const Command runAll = [this] { Report(ColorRaceScenarioTests::RunAll(colorRaceLayoutScenarios()).ToString()); };
    controlSection(*content_, "8 · Scenarios")
        .button("Run all", 240, runAll, AccentTint)
        .button("Dump state", 260, [this] { Report(commands().DumpState()); })
        .button("Clear output", 260, [this] { Report(""); });
}

}  // namespace pellow

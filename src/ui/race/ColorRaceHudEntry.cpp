/*
 * Keeps the button in step with the race service by reading its state about once a second while
 * the entry is enabled, and again when the bootstrap or the service signals a change. Refresh does
 * all of this and copes with a service that does not exist yet: the button stays hidden, and the
 * next pass looks again. A tap only emits a request to the bootstrap.
 */
#include "ui/race/ColorRaceHudEntry.h"

#include "colorrace/ColorRaceService.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/race/Parts.h"

namespace pellow {
namespace {

constexpr Seconds RefreshSeconds = 1s;

}  // namespace

void ColorRaceHudEntry::onCreate() {
    button_ = &kit::iconButton(node(), "OpenEventScreen", "sports_score", kit::Tone::of(Color::White),
                               [] { ColorRaceBootstrap::instance().OpenRequested.emit(); });
    button_->setIcon("sports_score", 96);
    timerLabel_ = &kit::caption(*button_, "");
    ColorRaceBootstrap::instance().RefreshAll.connect(*this, [this] { Refresh(); });
    Refresh();
}

Routine ColorRaceHudEntry::keepRefreshing() {
    while (true) {
        Refresh();
        co_await wait(RefreshSeconds);
    }
}

// Only the button is hidden, so that the entry goes on refreshing.
void ColorRaceHudEntry::SetVisible(bool visible) {
    button_->node().setActive(visible);
}

void ColorRaceHudEntry::Refresh() {
    ColorRaceService* race = ColorRaceService::find();
    if (race) {
        // The entry may be older than the service.
        if (!std::exchange(subscribed_, true)) {
            race->Events.StateChanged.connect(*this, [this] { Refresh(); });
        }
        race->Refresh();
    }
    const bool visible = race && race->EntryVisible();
    SetVisible(visible);
    if (!visible) {
        return;
    }
    timerLabel_->setText(raceui::FormatRemaining(race->TimeRemaining()));
    if (const ColorRaceLeagueDef* league = race->CurrentLeague()) {
        button_->icon().setColor(league->accentColor);
    }
    // At most one impression for each entry, and not before the button has been shown, since a
    // hidden one has returned above.
    if (!std::exchange(impressionLogged_, true)) {
        race->ReportImpression();
    }
}

}  // namespace pellow

/*
 * Decides on each tick which event of the calendar is in force, and rebuilds the shared runtime
 * configuration when that choice or its content changes. Accept only replaces the calendar; the
 * change reaches the core at a later Tick, through Apply. The chosen payload is saved as JSON, so
 * a restart can resume the same event before a calendar has arrived.
 */
#include "services/race/ColorRaceScheduleSession.h"

#include <fmt/format.h>

#include "base/Record.h"
#include "colorrace/ColorRaceService.h"
#include "services/race/ColorRaceEventManager.h"

namespace pellow {

ColorRaceScheduleSession::ColorRaceScheduleSession(ColorRaceService& service,
                                                   std::shared_ptr<const ColorRaceConfig> authored,
                                                   std::shared_ptr<ColorRaceConfig> runtime,
                                                   std::string_view savedSelection,
                                                   std::function<void(const std::string&)> saveSelection)
    : service_(service),
      authored_(std::move(authored)),
      runtime_(std::move(runtime)),
      saveSelection_(std::move(saveSelection)) {
    const Payload saved = ColorRaceRemotePayload::Parse(savedSelection);
    // Nothing is applied yet: the first Tick does that, before it refreshes the service.
    if (saved && ColorRaceEventSchedule::Window(*saved).IsValid() && saved->eventId == service.EventId()) {
        selected_ = saved;
    }
}

platform::Outcome ColorRaceScheduleSession::Accept(std::string_view json) {
    auto reading = ColorRaceEventSchedule::TryRead(json);
    if (!reading.ok()) {
        return {reading.error};
    }
    calendar_ = std::move(reading.value);
    // Covers a service that is already in an event while no saved selection matched it. A
    // selection that exists is not touched here.
    if (!selected_ && !service_.EventId().empty()) {
        selected_ = ColorRaceEventSchedule::find(calendar_, service_.EventId());
    }
    return {};
}

void ColorRaceScheduleSession::Tick(DateTime nowUtc, int version, bool resultScreenOpen) {
    // The event's tuning and window have to be in place before Refresh works with them.
    if (selected_) {
        Apply(selected_);
    }
    service_.Refresh();

    Payload candidate = ColorRaceEventSchedule::Select(calendar_, nowUtc, version);
    if (selected_) {
        const bool leavesEvent = !candidate || candidate->eventId != selected_->eventId;
        // Asked after Refresh, so that a result it has just produced counts. New tuning for the
        // same event may still come through during a race, since `leavesEvent` is then false.
        if (service_.HasPendingResult() || resultScreenOpen || (leavesEvent && service_.IsRacing())) {
            return;
        }
    }
    selected_ = std::move(candidate);
    Apply(selected_);
}

void ColorRaceScheduleSession::Apply(const Payload& payload) {
    const std::string json = payload ? toJsonText(*payload) : "";
    // The whole text is compared, so a changed date or tuning value applies the event again.
    // `appliedJson_` starts unset, which lets the first call through even when there is no event.
    if (json == appliedJson_) {
        return;
    }
    // In place: the core and its opponent providers share this very object.
    *runtime_ = *authored_;
    // Defaults go first so that the event's own values win: an `entryCost` of 300 here and 500 in
    // the event gives 500, while -1 in the event leaves 300.
    if (payload && payload->defaults) {
        payload->defaults->ApplyTo(*runtime_);
    }
    if (payload && payload->tuning) {
        payload->tuning->ApplyTo(*runtime_);
    }
    saveSelection_(json);
    appliedJson_ = json;

    // Set last, so the service receives the window with the matching configuration already in
    // place.
    service_.SetEventWindow(payload ? ColorRaceEventSchedule::Window(*payload) : ColorRaceEventWindow::None());
    ColorRaceEventManager::Log(
        payload ? fmt::format("Schedule: selected {}, {} to {}.", payload->eventId, payload->startUtc, payload->endUtc)
                : "Schedule: no eligible event.");
}

}  // namespace pellow

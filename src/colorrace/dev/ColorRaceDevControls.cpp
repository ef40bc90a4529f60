/*
 * Runs the developer's commands against the live service and reports the outcome as text. A
 * command that needs the service passes Ready, acts through the service, and often reads phase,
 * steps or rank back, so the log tells what the service now holds and not merely what was asked.
 * The commands for cohort mode, pins and stored state check access alone, since the overrides live
 * in their own shared instance. The helpers that reach the service make no check themselves, so
 * Ready or `find` must come first.
 */
#include "colorrace/dev/ColorRaceDevControls.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "colorrace/ColorRaceService.h"

namespace pellow {

namespace {

ColorRaceService& service() {
    return ColorRaceService::instance();
}

std::string_view phaseName() {
    return nameOf(service().Phase());
}

IColorRaceDebugPackSource* debugPacks() {
    // Null both when there is no pack source and when the source lacks the debug interface, so a
    // caller must test the answer before using it.
    return dynamic_cast<IColorRaceDebugPackSource*>(service().DebugContext().OpponentPacks.get());
}

std::string secondsText(std::int64_t ms) {
    return fmt::format("{:.1f}s", static_cast<float>(ms) / 1000);
}

/// "6.23:59:30.5000000", without the days or the fraction where they are zero.
std::string remainingText() {
    const TimeSpan remaining = service().TimeRemaining();
    const SpanParts parts = split(remaining);
    // The split stops at whole seconds, and the rest is counted in ticks. Zero padding keeps its
    // place value: 500 ticks print as .0000500, where .500 would read as half a second.
    const std::int64_t fraction = remaining.count() % TicksPerSecond;
    return (parts.days > 0 ? fmt::format("{}.", parts.days) : "") +
           fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds) +
           (fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

std::string describeOpponent(const OpponentRef& opponent, const ColorRaceProgressContext& context) {
    auto* provider = dynamic_cast<IOpponentProviderDebug*>(&service().DebugProvider());
    // Empty when the provider has no debug interface or gives no description of this opponent. The
    // line then falls back on what the reference itself stores, without steps or time.
    const auto view = provider ? provider->TryDescribe(opponent, context) : std::nullopt;
    if (!view) {
        const std::string source = opponent.isRecording ? "recording " + opponent.sourceUserId : "simulated";
        return fmt::format("{} pace {:.2f} (provider cannot explain itself)", source, opponent.pace);
    }
    std::string line =
        fmt::format("{:<12}{} {:<6} pace {:.2f}  steps {}/{} (natural {})  {}", view->displayName,
                    view->isRecording ? " recorded " : " simulated", view->BucketName(), view->pace,
                    view->displayedSteps, context.targetSteps, view->naturalSteps, secondsText(view->cumulativePlayMs));
    if (!view->heldBy.empty()) {
        line += "  held by " + view->heldBy;
    }
    if (view->isRecording && !view->sourceUserId.empty()) {
        line += "  <- " + view->sourceUserId;
    }
    return line;
}

}  // namespace

bool ColorRaceDevControls::Ready() const {
    if (!hasAccess()) {
        return false;
    }
    if (!ColorRaceService::IsInitialized()) {
        logWarning("[ColorRace] Dev controls unavailable: the service is not initialised.");
        return false;
    }
    return true;
}

void ColorRaceDevControls::StartEventNow(double days) {
    if (Ready()) {
        const DateTime start = DateTime::utcNow();
        // The start tick is part of the id, so events started at different ticks have different
        // ids.
        service().SetEventWindow({fmt::format("dev_{}", start.ticks()), start, start.addDays(days)});
        logInfo("[ColorRace] Dev event started, {} day(s). Phase {}.", days, phaseName());
    }
}

void ColorRaceDevControls::StartEventInHours(double hours, double days) {
    if (Ready()) {
        const DateTime start = DateTime::utcNow().addHours(hours);
        service().SetEventWindow({fmt::format("dev_future_{}", start.ticks()), start, start.addDays(days)});
        logInfo("[ColorRace] Dev event scheduled in {}h. Phase {} (expected Locked, and no home entry).", hours,
                phaseName());
    }
}

void ColorRaceDevControls::EndEventNow() {
    if (Ready()) {
        service().DebugSetWindowEnd(DateTime::utcNow() - 1s);
        logInfo("[ColorRace] Window ended. Phase {}.", phaseName());
    }
}

void ColorRaceDevControls::SetWindowRemainingMinutes(double minutes) {
    if (Ready()) {
        service().DebugSetWindowEnd(DateTime::utcNow().addMinutes(minutes));
        // The end is set by the device's clock while this text comes from the service, so the
        // remaining time can differ from the minutes asked for.
        logInfo("[ColorRace] Window remaining set to {} minute(s): {}.", minutes, remainingText());
    }
}

void ColorRaceDevControls::TriggerWindowCloseNow(bool pastGrace) {
    if (Ready()) {
        // With 10 grace minutes, past grace puts the end 11 minutes back, one beyond the limit;
        // inside grace puts it at the present moment.
        const double minutesAgo = pastGrace ? service().Config().graceMinutes + 1.0 : 0;
        service().DebugSetWindowEnd(DateTime::utcNow().addMinutes(-minutesAgo));
        service().Refresh();
        logInfo("[ColorRace] Window closed {}. Phase {}, steps {}/{}.", pastGrace ? "past grace" : "inside grace",
                phaseName(), service().PlayerSteps(), service().TargetSteps());
    }
}

void ColorRaceDevControls::SetProgress(int steps, std::int64_t totalPlayMs) {
    if (Ready()) {
        service().DebugSetProgress(steps, totalPlayMs);
        logInfo("[ColorRace] Progress set to {}/{}, {} ms, rank #{}.", service().PlayerSteps(), service().TargetSteps(),
                service().PlayerCumulativePlayMs(), service().PlayerRank());
    }
}

StepDecision ColorRaceDevControls::AwardStep(int playMs) {
    if (!Ready()) {
        return StepDecision::NoActiveAttempt;
    }
    const StepDecision decision = service().DebugAwardStep(playMs);
    logInfo("[ColorRace] Step ({} ms): {}, {}/{}, rank #{}.", playMs, nameOf(decision), service().PlayerSteps(),
            service().TargetSteps(), service().PlayerRank());
    return decision;
}

void ColorRaceDevControls::FinishNow() {
    if (Ready()) {
        // Read first, so that the log tells the place held before the attempt was finished.
        const int rank = service().PlayerRank();
        service().DebugFinishAttempt();
        logInfo("[ColorRace] Attempt finished at #{}. Phase {}.", rank, phaseName());
    }
}

int ColorRaceDevControls::ForceRank(int rank) {
    if (!Ready()) {
        // Ranks start at 1, so 0 marks that the command did not run.
        return 0;
    }
    // The service pins the opponents and ranks the board anew, so the answer can differ from the
    // request. With 4 opponents there are 5 places, and a request for #6 cannot be met.
    const int obtained = service().DebugForceRank(rank);
    if (obtained == rank) {
        logInfo("[ColorRace] Rank forced to #{}.", rank);
    } else {
        logWarning(
            "[ColorRace] Asked for rank #{}, got #{}. "
            "Set some progress first: with no play time the field cannot be placed ahead.",
            rank, obtained);
    }
    return obtained;
}

void ColorRaceDevControls::SetCoins(int target) {
    if (!Ready()) {
        return;
    }
    constexpr const char* Reason = "color_race_dev_set_coins";
    auto& wallet = *service().DebugContext().Rewards;
    const int before = wallet.Coins();
    // The difference is taken in double, since subtracting two ints far apart could overflow. From
    // 120 coins, a target of 200 grants 80 and a target of 50 spends 70; an equal target touches
    // nothing.
    const int amount = truncateToInt(std::abs(static_cast<double>(target) - before));
    if (target > before && !wallet.GrantCoins(amount, Reason)) {
        logWarning("[ColorRace] Could not add {}: they could not be kept.", amount);
    } else if (target < before && !wallet.TrySpendCoins(amount, Reason)) {
        logWarning("[ColorRace] Could not spend {}: balance is {}.", amount, wallet.Coins());
    }
    // The balance is read again, so the log shows the real result after a refusal too.
    logInfo("[ColorRace] Coins {} -> {} (asked for {}). Entry cost {}, affordable: {}.", before, wallet.Coins(), target,
            service().EntryCost(), boolText(service().CanAffordEntry()));
}

bool ColorRaceDevControls::ForceUpload() {
    if (!Ready()) {
        return false;
    }
    // False means the attempt has no steps; true tells that a submission was made, not that it
    // arrived.
    if (!service().DebugSubmitRecording()) {
        logWarning("[ColorRace] Nothing to upload: no steps earned this attempt.");
        return false;
    }
    logInfo("[ColorRace] Recording submitted. The sink reports its own result.");
    return true;
}

bool ColorRaceDevControls::ClearOpponentPack() {
    if (!Ready()) {
        return false;
    }
    auto* packs = debugPacks();
    if (!packs) {
        logWarning("[ColorRace] This host's pack source cannot clear its cache.");
        return false;
    }
    const int category = service().CurrentCategory();
    // Only the current category is cleared. The opponents of a running race are held in the state,
    // so they stay until the cohort is rebuilt.
    packs->ClearCache(category);
    logInfo("[ColorRace] Pack cache cleared for category {}. Rebuild the cohort to race with nothing cached.",
            category);
    return true;
}

void ColorRaceDevControls::ReloadOpponentPack() {
    if (!Ready()) {
        return;
    }
    // A negative category is the service's sign that it has no pack source.
    if (const int category = service().DebugRefreshPack(); category >= 0) {
        logInfo(
            "[ColorRace] Refresh requested for category {}. "
            "Fire and forget: whatever arrives is for the next race.",
            category);
    } else {
        logWarning("[ColorRace] No pack source: this build races simulated opponents only.");
    }
}

std::string ColorRaceDevControls::DescribeOpponentPack() const {
    if (!Ready()) {
        return "";
    }
    auto* packs = debugPacks();
    if (!packs) {
        return "Pack source cannot describe itself.";
    }
    const int category = service().CurrentCategory();
    std::string text = packs->Describe(category);
    // Category 0 has none below it. For category 3 the text covers 3, then 2.
    if (category > 0) {
        text += "\n" + packs->Describe(category - 1);
    }
    return text;
}

std::string ColorRaceDevControls::DescribeCohort() const {
    if (!Ready()) {
        return "";
    }
    const ColorRaceState& state = service().DebugState();
    if (state.opponents.empty()) {
        return "No cohort: no attempt in flight.";
    }
    // An uncapped attempt is explained by its schedule; the line for each opponent further down is
    // for the other attempts.
    if (state.uncapped()) {
        return service().DescribeOpponentSchedule();
    }
    const auto& overrides = ColorRaceDebugOverrides::instance();
    const std::string forced = overrides.Active() ? " [forced: " + overrides.Describe() + "]" : "";
    std::string text = fmt::format("Cohort, pack \"{}\"{}:", state.packVersion, forced);
    // Taken once, so that the opponents are all described against the same player progress.
    const auto context = service().DebugProgressContext();
    for (const auto& opponent : state.opponents) {
        text += "\n  " + describeOpponent(opponent, context);
    }
    return text + fmt::format("\n  {:<42}steps {}/{}  {}  rank #{}", "YOU", service().PlayerSteps(),
                              service().TargetSteps(), secondsText(service().PlayerCumulativePlayMs()),
                              service().PlayerRank());
}

std::string ColorRaceDevControls::DumpState() const {
    if (!Ready()) {
        return "";
    }
    auto& race = service();
    const std::string text =
        fmt::format("[ColorRace] phase={} league={} run={} ", phaseName(), race.LeagueIndex(), race.RunIndex()) +
        fmt::format("steps={}/{} playMs={} ", race.PlayerSteps(), race.TargetSteps(), race.PlayerCumulativePlayMs()) +
        fmt::format("rank={} remaining={} entryCost={} ", race.PlayerRank(), remainingText(), race.EntryCost()) +
        fmt::format("coins={} windowOpen={} entryVisible={} ", race.Coins(), boolText(race.EventWindowOpen()),
                    boolText(race.EntryVisible())) +
        "overrides=" + ColorRaceDebugOverrides::instance().Describe();
    // Passed as an argument and not as the format, so braces inside the text are printed as they
    // stand.
    logInfo("{}", text);
    return text;
}

void ColorRaceDevControls::SetCohortMode(CohortMode mode) {
    if (!hasAccess()) {
        return;
    }
    // Stored before the rebuild, so that the new cohort can follow it. Without a service it waits
    // in the shared instance.
    ColorRaceDebugOverrides::instance().Cohort = mode;
    if (auto* race = ColorRaceService::find()) {
        race->DebugRebuildCohort();
        logInfo("[ColorRace] Cohort mode {}.\n{}", nameOf(mode), DescribeCohort());
    } else {
        logInfo("[ColorRace] Cohort mode {}. Takes effect on the next race.", nameOf(mode));
    }
}

void ColorRaceDevControls::ClearForcedRank() {
    if (!hasAccess()) {
        return;
    }
    ColorRaceDebugOverrides::instance().ClearPins();
    if (auto* race = ColorRaceService::find()) {
        // Pins are applied whenever the standings are worked out, so the opponents need no rebuild
        // here.
        race->Refresh();
    }
    logInfo("[ColorRace] Forced rank cleared.");
}

void ColorRaceDevControls::ClearAllOverrides() {
    if (!hasAccess()) {
        return;
    }
    ColorRaceDebugOverrides::instance().ClearAll();
    if (auto* race = ColorRaceService::find()) {
        // Unlike a pin, the mode concerns how a cohort is built, so a running race needs a new one
        // to drop it.
        race->DebugRebuildCohort();
    }
    logInfo("[ColorRace] All overrides cleared.");
}

void ColorRaceDevControls::ClearState(IColorRaceStorage* storage) {
    if (!hasAccess()) {
        return;
    }
    // With a null `storage` nothing is erased here, and only the service is shut down.
    if (storage) {
        storage->Clear();
    }
    ColorRaceService::Shutdown();
    logInfo("[ColorRace] State cleared. Re-initialise to continue.");
}

}  // namespace pellow

// How ColorRaceService works out the board, and explains it to a tester.

#include <algorithm>

#include "colorrace/ColorRaceLog.h"
#include "colorrace/ColorRaceService.h"
#include "colorrace/dev/ColorRaceDebugOverrides.h"

namespace pellow {

ColorRaceProgressContext ColorRaceService::BuildProgressContext() {
    // An attempt stamped with a pacing version above Unversioned keeps the lead cap stored with
    // it, so a config change during the race does not move its opponents. Otherwise the cap is
    // read from the config on each call.
    const bool capFrozen = state_.attemptPacingVersion > PacingVersion::Unversioned;
    // On the opponent clock the step times handed over are the stored release times; otherwise
    // they are cumulative times built from the state. `independentClock` comes from the same test,
    // so it tells a reader which kind it got.
    return {
        .playerPlayMs = PacingPlayMs(),
        .independentClock = state_.onOpponentClock(),
        .playerSteps = PlayerSteps(),
        .targetSteps = TargetSteps(),
        .maxLeadSteps = capFrozen ? state_.attemptMaxLead : Config().maxOpponentLeadSteps,
        .playerStepCumulativeMs = state_.onOpponentClock() ? state_.opponentReleaseMs : state_.BuildStepCumulativeMs(),
        .levelIds = state_.attemptLevelIds,
        .playerCampaignLevel = ctx_->Profile->CampaignLevel(),
    };
}

RacerView ColorRaceService::BuildPlayerView() const {
    RacerView row{.steps = PlayerSteps(), .cumulativePlayMs = PlayerCumulativePlayMs(), .isPlayer = true};
    if (IdentityPool() && HasChosenIdentity()) {
        const auto identity = IdentityPool()->At(PlayerIdentityIndex());
        row.displayName = identity.displayName;
        row.avatarId = identity.avatarId;
        row.colorIndex = PlayerIdentityIndex();
    } else {
        row.displayName = ctx_->Profile->DisplayName();
        row.avatarId = ctx_->Profile->AvatarId();
    }
    return row;
}

std::vector<RacerView> ColorRaceService::Standings() {
    const auto context = BuildProgressContext();
    const auto& overrides = ColorRaceDebugOverrides::instance();
    std::vector<RacerView> rows;
    for (int slot = 0; slot < std::ssize(state_.opponents); ++slot) {
        // The pin goes on after the opponent is resolved, so it replaces only the steps and
        // perhaps the play time. It is found by slot, so it must be applied before the sort moves
        // the rows.
        rows.push_back(overrides.ApplyPin(slot, opponents_->Resolve(state_.opponents[slot], context)));
    }
    rows.push_back(BuildPlayerView());

    // The opponents count as having joined a tick later, so the player wins a tie.
    const auto joined = [&](const RacerView& row) { return state_.joinedUtcTicks + (row.isPlayer ? 0 : 1); };
    // Rows that compare equal keep the order they were added in, so opponents level in steps and
    // time stay in slot order and do not swap places between calls.
    std::ranges::stable_sort(rows, [&](const RacerView& a, const RacerView& b) {
        return ColorRaceRules::CompareRacers(a.steps, a.cumulativePlayMs, joined(a), b.steps, b.cumulativePlayMs,
                                             joined(b)) < 0;
    });
    int rank = 0;
    for (auto& row : rows) {
        row.rank = ++rank;
    }
    return rows;
}

int ColorRaceService::PlayerRank() {
    const auto rows = Standings();
    // No check for a missing row is needed, because Standings adds a player row on each call.
    return std::ranges::find_if(rows, &RacerView::isPlayer)->rank;
}

void ColorRaceService::MarkProgressSeen() {
    state_.lastSeenSteps = PlayerSteps();
    state_.lastSeenRank = PlayerRank();
    Save();
}

OpponentDiagnostics::Moment ColorRaceService::moment() {
    return {state_, Config(), BuildProgressContext(), Now(), WindowClosed()};
}

std::string ColorRaceService::DescribeOpponentSchedule() {
    return OpponentDiagnostics::describeSchedule(moment());
}

void ColorRaceService::LogOpponentSelection() {
    // The log is asked first, so the schedule is not composed when details are unwanted.
    if (const auto& log = ColorRaceLog::instance(); log.wantsDetails()) {
        log.Write(DescribeOpponentSchedule());
    }
}

void ColorRaceService::LogOpponentProgress(std::string_view reason, bool force) {
    if (ColorRaceLog::instance().wantsDetails()) {
        diagnostics_.logProgress(moment(), reason, force);
    }
}

void ColorRaceService::LogOpponentBoardRendered(const std::vector<RacerView>& rows, float pollSeconds) {
    if (ColorRaceLog::instance().wantsDetails()) {
        diagnostics_.logBoard(moment(), rows, pollSeconds);
    }
}

}  // namespace pellow

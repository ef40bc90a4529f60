/*
 * Turns a fetched tournament into a one-time start dialog and a countdown text for Home. An answer
 * goes through getTournamentCallback(), which stamps the fetch time and passes a tournament with a
 * readable server time to the handling of its state. Preferences remember between runs what has
 * been fetched and announced. setTourNoti() works on globals().tourObj instead and starts the
 * routine that counts remainingTime_ down by minutes and then fetches again.
 */
#include "ui/home/TournamentNotice.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/records/Challenges.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "ui/home/HomeUIManager.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr auto FetchedKey = "GetTour";
constexpr auto AnnouncedKey = "TourStarted";
constexpr auto ResultDateKey = "TourResultDt";
/// Gives the server time to move on before the countdown asks again.
constexpr auto addMin = 3min;

// The first call stores the present time. A call more than 48 hours later stores a date five
// months ahead, which makes the age negative, so the branch stays shut until 48 hours after that
// new date.
void noteResults() {
    const DateTime now = DateTime::now();
    if (const std::optional<DateTime> announced = prefs().getDate(ResultDateKey); !announced) {
        prefs().setDate(ResultDateKey, now);
    } else if (now - *announced > 48h) {
        prefs().setDate(ResultDateKey, now.addMonths(5));
    }
}

}  // namespace

void TournamentNotice::getTourData() {
    const std::optional<DateTime> fetched = prefs().getDate(FetchedKey);
    if (!fetched || DateTime::now() - *fetched > 10min) {
        fetch();
    } else if (globals().tourObj) {
        getTournamentCallback(Constants::Success, globals().tourObj);
    }
}

void TournamentNotice::fetch() {
    const auto onAnswer = [this](int status, const Tournament& tournament) {
        getTournamentCallback(status, std::make_shared<Tournament>(tournament));
    };
    AppManager::instance().getTournamentFromCloud({*this, onAnswer});
}

void TournamentNotice::getTournamentCallback(int status, std::shared_ptr<Tournament> tournament) {
    if (status != Constants::Success) {
        return;
    }
    // The stamp follows the status check, so a failed answer does not hold back the next fetch.
    prefs().setDate(FetchedKey, DateTime::now());
    // countTowards() calls value() on the parsed server time, which would throw if the text were
    // unreadable, so both ways to it test the time first.
    if (tournament && DateTime::parse(tournament->serverTime)) {
        setTourSingleNoti(*tournament);
    }
}

// The two keys are cleared in states where they no longer apply: a scheduled or closed tournament
// makes room for the next start dialog, and a running one forgets the date kept for the last
// results.
void TournamentNotice::setTourSingleNoti(const Tournament& tournament) {
    if (tournament.state == TournamentState::SCHEDULED) {
        prefs().deleteKey(AnnouncedKey);
        countTowards(tournament, tournament.startDt);
    } else if (tournament.state == TournamentState::INP) {
        prefs().deleteKey(ResultDateKey);
        announceStart(tournament);
    } else if (tournament.state == TournamentState::CLOSED_RA) {
        noteResults();
        prefs().deleteKey(AnnouncedKey);
    }
}

void TournamentNotice::announceStart(const Tournament& tournament) {
    // Returning here leaves AnnouncedKey unset, so a start that came too soon after the install,
    // or while a small dialog was open, can still be announced by a later call.
    if (prefs().hasKey(AnnouncedKey) || DateTime::now() - globals().installDt <= 50min ||
        home_.isAnySmallDialogPresent()) {
        return;
    }
    pushScreen(
        ScreenType::ChoiceDialogTallTwoBtns,
        ChoiceDialogSmallTwoBtnsData{
            .title = Texts::tourStartTitle,
            .message = fmt::format(
                "\n{} has begun!\n\n{}\n\nComplete it before the timer expires to gain huge Rewards. Play it NOW.",
                tournament.tourTitle, tournament.tourInfo),
            .buttonTexts = {Texts::play},
            .buttonColors = {ButtonColor::Green},
            .buttonCallbacks = {{*this, [this] { home_.onBtnTournamentClick(); }}}});
    prefs().setInt(AnnouncedKey, Status::YES);
}

void TournamentNotice::setTourNoti() {
    const std::shared_ptr<Tournament> tournament = globals().tourObj;
    if (!tournament || !DateTime::parse(tournament->serverTime)) {
        return;
    }
    const auto countDownTo = [&](const char* status, const std::string& date) {
        statusString_ = status;
        if (countTowards(*tournament, date)) {
            // An earlier countdown has to end first, or two routines would both take minutes off
            // remainingTime_ and it would fall twice as fast.
            stopRoutines();
            start(countDown());
        }
    };
    if (tournament->state == TournamentState::SCHEDULED) {
        countDownTo("Begins in ", tournament->startDt);
    } else if (tournament->state == TournamentState::INP) {
        countDownTo("Ends in ", tournament->endDt);
    } else if (tournament->state == TournamentState::CLOSED_RTBA) {
        countDownTo("Results in ", tournament->resultDt);
    } else if (tournament->state == TournamentState::CLOSED_RA) {
        statusString_ = "Results";
    }
}

bool TournamentNotice::countTowards(const Tournament& tournament, const std::string& date) {
    const std::optional<DateTime> target = DateTime::parse(date);
    if (!target) {
        logError("dt Parse error-{}: {}", tournament.state, date);
        return false;
    }
    // Measured from the server's clock, so a wrong device clock does no harm. With a server time
    // of 12:00 and a target of 12:30 the result is 33 minutes.
    remainingTime_ = *target - DateTime::parse(tournament.serverTime).value() + addMin;
    return true;
}

// Waits before it tests, so even a date that has passed gives a minute's pause before the fetch.
// From 33 minutes it makes 32 rounds, stops at 1 and asks the server about two minutes after the
// target.
Routine TournamentNotice::countDown() {
    do {
        co_await wait(1min);
        remainingTime_ -= 1min;
    } while (remainingTime_ > 1min);
    fetch();
}

}  // namespace pellow

/*
 * Fetches the current tournament and its levels from the cloud, stores the answers in the saved
 * game, and works out whether a tournament is completed. Both fetches pass their answer to
 * storeRows, which applies it in one database transaction and turns the outcome into the status
 * that the caller's callback gets. The other two methods start from the rows already stored.
 */
#include "platform/Tournaments.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/records/Challenges.h"
#include "model/records/Server.h"
#include "services/AppManager.h"
#include "services/cloud/ApiCodes.h"
#include "services/cloud/LegacyAnswers.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// What an answer left in the saved game: its result when the rows were stored, and else why not.
struct Stored {
    int status = Constants::Failure;
    std::any result;
};

/// Stores the rows of an answer, all or none, and keeps the player's results. An answer that did not come or cannot be
/// read is a Failure, and one that the saved game refused is NotStored.
Stored storeRows(int apiCode, const platform::Result<std::string>& answer) {
    if (!answer.ok()) {
        return {};
    }
    try {
        // This status counts only if the transaction returns. When it throws, this object is lost
        // and one of the handlers below builds the answer instead.
        Stored stored{.status = Constants::Success};
        DatabaseManager::instance().dbConn().transaction(
            [&] { stored.result = applyLegacyAnswer(apiCode, ZOBUResponse{.data = answer.value}); });
        return stored;
    } catch (const DatabaseError& error) {
        logError("The tournament could not be stored: {}", error.what());
        return {.status = Constants::NotStored};
    } catch (const std::exception& error) {
        logError("The tournament could not be stored: {}", error.what());
        return {};
    }
}

}  // namespace

void AppManager::getTournamentFromCloud(Callback<int, const Tournament&> callback) {
    const auto onAnswer = [callback](const platform::Result<std::string>& answer) {
        const Stored stored = storeRows(Constants::GetTournament, answer);
        // The pointer form of any_cast gives null instead of throwing when the result is empty or
        // holds another type.
        const auto* tournament = std::any_cast<Tournament>(&stored.result);
        if (tournament) {
            // Without a tournament in the answer, tourObj keeps what it held before.
            globals().tourObj = std::make_shared<Tournament>(*tournament);
        }
        // An answer can be stored and still yield no Tournament. Its status is then Success, which
        // must become Failure here because the callback gets an empty Tournament.
        const int failure = stored.status == Constants::NotStored ? Constants::NotStored : Constants::Failure;
        callback(tournament ? Constants::Success : failure, tournament ? *tournament : Tournament{});
    };
    platform::tournaments().fetchCurrent({*this, onAnswer});
}

void AppManager::GetTournamentLevelsFromCloud(int tourId, StatusCallBackDelegate callback) {
    const auto onAnswer = [callback](const platform::Result<std::string>& answer) {
        callback(storeRows(Constants::GetTournamentLevels, answer).status);
    };
    platform::tournaments().fetchLevels(tourId, {*this, onAnswer});
}

// Both adjustments run before the read, so the levels returned are the rows as they stand
// afterwards.
std::vector<TournamentLevel> AppManager::GetTournamentLevelsFromLocal(int tourId) const {
    DatabaseManager& database = DatabaseManager::instance();
    database.adjustUserStarsInTournamentLevels(tourId);
    database.adjustTournamentLevelUnlocking(tourId);
    return database.GetLevelsByTournamentId(tourId);
}

std::optional<TourScore> AppManager::tournamentCompleted(std::optional<int> tourId) {
    DatabaseManager& database = DatabaseManager::instance();
    const auto tournament = tourId ? database.GetTournamentById(*tourId) : database.GetTournament();
    if (!tournament || !database.CheckTournamentCompleted(tournament->_id)) {
        return std::nullopt;
    }
    // Counts a tournament once, however often this is called for it in a row. With lastTourId 7
    // and tourCount 2, completing tournament 8 gives 8 and 3, and a second call for 8 changes
    // nothing.
    if (!globals().userProfile || globals().userProfile->lastTourId != tournament->_id) {
        editProfile([&](UserProfile& profile) {
            ++profile.tourCount;
            profile.lastTourId = tournament->_id;
        });
    }
    const TourScore total = database.GetTournamentScore(tournament->_id);
    // A completed tournament with a score of 0 has been counted above but still answers with
    // nothing.
    return total.score > 0 ? std::optional(total) : std::nullopt;
}

}  // namespace pellow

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

/// Stores the rows of an answer, all or none, and keeps the player's results. Gives nothing after a failure.
std::optional<std::any> storeRows(int apiCode, const platform::Result<std::string>& answer) {
    std::optional<std::any> stored;
    try {
        if (answer.ok()) {
            DatabaseManager::instance().dbConn().transaction(
                [&] { stored = applyLegacyAnswer(apiCode, ZOBUResponse{.data = answer.value}); });
        }
        return stored;
    } catch (const std::exception& error) {
        logError("The tournament could not be stored: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void AppManager::getTournamentFromCloud(Callback<int, const Tournament&> callback) {
    const auto onAnswer = [callback](const platform::Result<std::string>& answer) {
        const std::any stored = storeRows(Constants::GetTournament, answer).value_or(std::any());
        const auto* tournament = std::any_cast<Tournament>(&stored);
        callback(tournament ? Constants::Success : Constants::Failure, tournament ? *tournament : Tournament{});
    };
    platform::tournaments().fetchCurrent({*this, onAnswer});
}

void AppManager::GetTournamentLevelsFromCloud(int tourId, StatusCallBackDelegate callback) {
    const auto onAnswer = [callback](const platform::Result<std::string>& answer) {
        callback(storeRows(Constants::GetTournamentLevels, answer) ? Constants::Success : Constants::Failure);
    };
    platform::tournaments().fetchLevels(tourId, {*this, onAnswer});
}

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
    if (!globals().userProfile || globals().userProfile->lastTourId != tournament->_id) {
        editProfile([&](UserProfile& profile) {
            ++profile.tourCount;
            profile.lastTourId = tournament->_id;
        });
    }
    const TourScore total = database.GetTournamentScore(tournament->_id);
    return total.score > 0 ? std::optional(total) : std::nullopt;
}

}  // namespace pellow

/*
 * Fetches the leaderboard of a tab and the player's own place on it from the cloud. Both fetches
 * build on CreateFirebaseQuery, so the place is counted among the same players that the board is
 * drawn from. The board turns sorted documents into numbered rows, while the own rank only counts
 * who is ahead and builds its row from the local profile. The league dates at the end derive from
 * the install date and bound the group tab.
 */
#include "services/social/Rankings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/cloud/FirebaseManager.h"

namespace pellow::Rankings {
namespace {

using platform::Compare;

constexpr int BoardSize = 100;
constexpr int LongestLeagueDays = 30;

std::optional<DateTime> installDate() {
    return DateTime::parse(globals().userProfile->installDt);
}

/// Everybody who belongs on this tab.
platform::Query CreateFirebaseQuery(int tab) {
    platform::Query query{UIGlobals::FirebaseCollectionTag};
    // Hidden players are left out here, and so they do not push the own rank down either.
    query.whereEqual(UIGlobals::HideMeTag, std::int64_t{Status::NO});
    if (tab == LeaderBoardTypes::COUNTRY) {
        query.whereEqual(UIGlobals::CountryTag, globals().userProfile->country);
    } else if (tab == LeaderBoardTypes::GROUP) {
        // The bounds are texts. Year first and fixed widths make their alphabetical order the
        // order in time.
        query.where(UIGlobals::LeagueStartDt, Compare::GreaterOrEqual, getLeagueStartDt().format("yyyy-MM-dd 00:00:00"))
            .where(UIGlobals::LeagueEndDt, Compare::LessOrEqual, getLeagueEndDt().format("yyyy-MM-dd 23:59:59"));
    }
    return query;
}

/// A field that is missing or empty gives the fallback.
std::string textOf(const Json& document, const char* field, std::string fallback = {}) {
    const auto value = document.find(field);
    if (value == document.end() || value->is_null()) {
        return fallback;
    }
    // Accepts a value stored as text or as another type: the number 12 and the text "12" both give
    // "12".
    std::string text = value->is_string() ? value->get<std::string>() : jsonText(*value);
    return text.empty() ? fallback : text;
}

/// Nothing for a document without a user id, or whose count is no integer.
std::optional<LeaderBoard> rowOf(const Json& document) {
    std::string userId = textOf(document, UIGlobals::UserIdTag);
    // A missing count reads as 0, which still makes a row; rankedRows then leaves it out without
    // logging an error.
    const auto score = parseInt(textOf(document, UIGlobals::LevelsPlayed, "0"));
    if (userId.empty() || !score) {
        return std::nullopt;
    }
    return LeaderBoard{.userId = std::move(userId),
                       .firstName = textOf(document, "firstName", "Guest12345678900"),
                       .facebookId = textOf(document, "facebookId"),
                       .avatar = textOf(document, "avatar", "0"),
                       .score = *score,
                       .userImgUrl = textOf(document, "userImgUrl"),
                       .country = textOf(document, UIGlobals::CountryTag)};
}

/// Other players write these documents, so one that cannot be read must not cost everybody the board.
std::vector<LeaderBoard> rankedRows(const std::vector<platform::Document>& documents, int tab) {
    std::vector<LeaderBoard> rows;
    for (const platform::Document& document : documents) {
        auto row = rowOf(*document.data);
        if (!row) {
            logError("FetchLBDataFromFirebase exp2: the profile {} cannot be read", document.id);
        } else if (row->score > 0) {
            row->type = tab;
            // Numbered by the rows kept so far, so a skipped document leaves no gap: if the second
            // of three cannot be read, the others get ranks 1 and 2. This relies on the documents
            // arriving sorted by levels, highest first.
            row->rank = static_cast<int>(rows.size()) + 1;
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

// Uses the profile as it is when the answer arrives, not as it was when the count was asked for.
LeaderBoard ownRow(int rank) {
    const auto profile = globals().userProfile;
    return {.userId = profile->userId,
            .firstName = profile->firstName,
            .facebookId = profile->facebookId.value_or(""),
            .avatar = profile->avatar,
            .score = profile->normalGameLevelsCompleted,
            .rank = rank,
            .userImgUrl = profile->userImgUrl.value_or(""),
            .country = profile->country};
}

}  // namespace

void FetchLBDataFromFirebase(int tab, Callback<int, const std::vector<LeaderBoard>&> done) {
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        logError("FetchLBDataFromFirebase exp2: the cloud services are not ready");
        return done(Status::NO, {});
    }
    const auto onFound = [tab, done](const platform::Result<std::vector<platform::Document>>& result) {
        if (!result.ok()) {
            logError("FetchLBDataFromFirebase exp: {}", result.error);
            return done(Status::NO, {});
        }
        // Nobody visible on the tab is an answer too: a hidden player still sees the board and their own place.
        if (result.value.empty()) {
            logInfo("FetchLBDataFromFirebase count = 0");
        }
        done(Status::YES, rankedRows(result.value, tab));
    };
    // Sorting before the limit is what makes these the best 100, in the order that rankedRows
    // needs.
    store->find(CreateFirebaseQuery(tab).orderBy(UIGlobals::LevelsPlayed, platform::Order::Descending).limit(BoardSize),
                {done.lifetime(), onFound});
}

void FetchOwnRank(int tab, Callback<int, const std::optional<LeaderBoard>&> done) {
    using namespace LeaderBoardTypes;
    platform::DocumentStore* store = FirebaseManager::firestore();
    // An unknown tab must stop here, because CreateFirebaseQuery would add no filter for it and
    // the count would cover everybody.
    if (!store || (tab != GLOBAL && tab != COUNTRY && tab != GROUP)) {
        return done(Status::NO, {});
    }
    const auto onCounted = [done](const platform::Result<int>& ahead) {
        if (!ahead.ok()) {
            logError("FetchOwnRank not success: {}", ahead.error);
            return done(Status::NO, {});
        }
        // Four players ahead make rank 5.
        done(Status::YES, ownRow(ahead.value + 1));
    };
    const std::int64_t levels = globals().userProfile->normalGameLevelsCompleted;
    // Strictly greater, so players with the same number of levels do not count as ahead. Counting
    // also gives a place to a player far below the last row of the board.
    store->count(CreateFirebaseQuery(tab).where(UIGlobals::LevelsPlayed, Compare::Greater, levels),
                 {done.lifetime(), onCounted});
}

DateTime getLeagueStartDt() {
    const auto installed = installDate();
    // An install date that is missing or still in year 1 gives yesterday as the start.
    if (!installed || installed->year() == 1) {
        return DateTime::now().addDays(-1);
    }
    // A clock that was set back counts as the install day.
    return installed->addDays(-std::clamp(split(DateTime::today() - installed->date()).days, 1, LongestLeagueDays));
}

// The end stays at the install date; only the start moves as days go by.
DateTime getLeagueEndDt() {
    return installDate().value_or(DateTime());
}

}  // namespace pellow::Rankings

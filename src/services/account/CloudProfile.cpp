#include "services/account/CloudProfile.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Strings.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Prefs.h"
#include "services/cloud/FirebaseManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr auto Collection = UIGlobals::FirebaseCollectionTag;

constexpr int DaysToLive = 14;

bool dailyWriteIsDue() {
    const auto lastWrite = prefs().getDate(CloudProfile::LastWriteKey);
    return !lastWrite || DateTime::now() - *lastWrite > 24h;
}

Json documentOf(const UserProfile& profile) {
    Json document = toJson(profile);
    document["currentOS"] = globals().os;
    document["appVersion"] = globals().AppVersionNumeric;
    document["fbAccessToken"] = "";
    document.erase("pushDeviceToken");
    // Encrypted, as the profile's own Facebook id is.
    if (profile.loginType == LoginTypes::Facebook && prefs().hasKey("App_Scoped_id")) {
        const std::string scopedId = prefs().getString("App_Scoped_id");
        document["FbScopedId"] = scopedId.ends_with("==") ? scopedId : AppManager::instance().Encrypt(scopedId);
    }
    document["TTL"] = platform::timestamp(DateTime::utcNow().addDays(DaysToLive));
    return document;
}

/// Any client can write the document, so a counter may hold a number too large for its field. It is read as the
/// nearest one that fits, rather than losing the whole profile.
Json withNumbersThatFit(const Json& data) {
    if (!data.is_object()) {
        return data;
    }
    const Json fields = toJson(UserProfile{});
    Json fitted = data;
    for (auto& [name, value] : fitted.items()) {
        const auto field = fields.find(name);
        if (field == fields.end() || !field->is_number_integer() || !value.is_number_integer()) {
            continue;
        }
        if (value.is_number_unsigned()) {
            value = std::min<std::uint64_t>(value.get<std::uint64_t>(), std::numeric_limits<int>::max());
        } else {
            value = std::clamp<std::int64_t>(value.get<std::int64_t>(), std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max());
        }
    }
    return fitted;
}

/// Brings what the player owns and has played into the range that the game can hold: none of it below zero, no more
/// levels than there are, and no more lives than the most a player may have.
void keepInRange(UserProfile& profile) {
    const auto atLeastZero = [](int& value) { value = std::max(value, 0); };
    for (int* counter :
         {&profile.coins, &profile.remainingHints, &profile.remainingPauses, &profile.lives,
          &profile.normalGameLevelsCompleted, &profile.normalGameStagesCompleted, &profile.normalLevelsPlayed,
          &profile.dailyChallengePlayed, &profile.dailyChallengeCompleted, &profile.DcPlayed, &profile.noOfAchievements,
          &profile.linesCount, &profile.playTime, &profile.normalGameTotalHintsUsed, &profile.stars, &profile.drCount,
          &profile.tourCount, &profile.giftCount}) {
        atLeastZero(*counter);
    }
    profile.lives = std::min(profile.lives, globals().userMaxLives);
    const int levels = DatabaseManager::instance().GetMaxGameLevelNo();
    profile.normalGameLevelsCompleted = std::min(profile.normalGameLevelsCompleted, levels);
    profile.normalLevelsPlayed = std::min(profile.normalLevelsPlayed, levels);
    profile.normalGameStagesCompleted = std::min(profile.normalGameStagesCompleted, levels / Constants::LevelsPerStage);
}

/// Null when the document is not a profile.
UserProfilePtr profileOf(const platform::Document& document) {
    try {
        auto profile = std::make_shared<UserProfile>(fromJson<UserProfile>(withNumbersThatFit(*document.data)));
        if (profile->userId.empty()) {
            profile->userId = document.id;
        }
        // Any client can write the name, so it is read as the game would have let it be typed.
        profile->firstName = plainName(profile->firstName);
        keepInRange(*profile);
        return profile;
    } catch (const JsonError& error) {
        logError("The cloud profile {} cannot be read: {}", document.id, error.what());
        return nullptr;
    }
}

int levelsOf(const platform::Document& document) {
    const auto levels = document.data->find("normalGameLevelsCompleted");
    return levels != document.data->end() && levels->is_number_integer() ? levels->get<int>() : 0;
}

int statusOf(const platform::Outcome& outcome) {
    return outcome.ok() ? Constants::Success : Constants::Failure;
}

}  // namespace

void CloudProfile::write(const std::string& userId, UserUpdateEndPoint reason, const StatusCallBackDelegate& written) {
    platform::DocumentStore* store = FirebaseManager::firestore();
    const bool allowed = store && deletions_ == 0 && (reason != UserUpdateEndPoint::Daily || dailyWriteIsDue());
    const UserProfilePtr row = allowed ? DatabaseManager::instance().GetUserProfile() : nullptr;
    if (!row) {
        written(Constants::Failure);
        return;
    }
    store->set(Collection, userId, documentOf(*row),
               {*this, [written](const platform::Outcome& outcome) { written(statusOf(outcome)); }});
    prefs().setDate(LastWriteKey, DateTime::now());
}

void CloudProfile::remove(const std::string& userId, const StatusCallBackDelegate& removed) {
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        removed(Constants::Failure);
        return;
    }
    ++deletions_;
    const auto answered = [this, removed](const platform::Outcome& outcome) {
        if (!outcome.ok()) {
            --deletions_;
            logError("removeMyData exp: {}", outcome.error);
        }
        removed(statusOf(outcome));
    };
    store->remove(Collection, userId, {*this, answered});
}

void CloudProfile::find(const platform::Query& query, const Callback<int, UserProfilePtr>& found) {
    platform::DocumentStore* store = FirebaseManager::firestore();
    if (!store) {
        found(Constants::Failure, nullptr);
        return;
    }
    const auto answered = [found](const platform::Result<std::vector<platform::Document>>& result) {
        if (!result.ok() || result.value.empty()) {
            found(result.ok() ? Constants::Success : Constants::Failure, nullptr);
            return;
        }
        const UserProfilePtr profile = profileOf(*std::ranges::max_element(result.value, {}, levelsOf));
        found(profile ? Constants::Success : Constants::Unreadable, profile);
    };
    store->find(query, {*this, answered});
}

void AppManager::updateUserProfile(UserProfilePtr userProfile, bool) {
    if (!userProfile) {
        return;
    }
    // Within a transaction the profile is one of the things that must all be stored together: a save that fails
    // must take the rest back too, so that no coins or counters live only in memory. Nor does the cloud get a
    // profile that may yet be taken back; the daily copy waits for a save outside it.
    const bool inTransaction = DatabaseManager::instance().dbConn().inTransaction();
    const auto save = [&] {
        DatabaseManager::instance().SaveUserProfile(userProfile);
        if (globals().IsAppInFG && !inTransaction) {
            saveUserProfile(userProfile, UserUpdateEndPoint::Daily);
        }
    };
    if (inTransaction) {
        return save();
    }
    try {
        save();
    } catch (const std::exception& error) {
        if (globals().IsAppInFG) {
            guarded("the second try at saving the profile", save);
        }
        logOnCrashlytics("updateUserProfile");
        logExceptionOnCrashlytics(error);
    }
}

UserProfilePtr AppManager::editProfile(const std::function<void(UserProfile&)>& change) {
    const UserProfilePtr current =
        globals().userProfile ? globals().userProfile : DatabaseManager::instance().GetUserProfile();
    if (!current) {
        return nullptr;
    }
    auto edited = std::make_shared<UserProfile>(*current);
    change(*edited);
    updateUserProfile(edited);
    // A save that failed has left the old profile in Globals; the edit still counts in play and goes with the next
    // save.
    if (globals().userProfile == current || !globals().userProfile) {
        globals().setUserProfile(edited);
    }
    return globals().userProfile;
}

void AppManager::saveUserProfile(UserProfilePtr userProfile, UserUpdateEndPoint endPoint,
                                 StatusCallBackDelegate written) {
    try {
        if (userProfile) {
            if (endPoint != UserUpdateEndPoint::Daily) {
                DatabaseManager::instance().SaveUserProfile(userProfile);
            }
            // An error in the caller's own handler must not be answered as a second failure.
            const auto answer = [written](int status) {
                guarded("a profile write's answer", [&] { written(status); });
            };
            cloudProfile_->write(userProfile->userId, endPoint, {*this, answer});
            return;
        }
    } catch (const std::exception& error) {
        logError("saveUserProfile: {}", error.what());
    }
    written(Constants::Failure);
}

void AppManager::getPlayerProfile(const std::string& userId, Callback<int, UserProfilePtr> callBackMethod) {
    const auto found = [callBackMethod](int, const UserProfilePtr& profile) {
        if (profile) {
            logInfo("getPlayerProfile from firebase");
        }
        callBackMethod(profile ? Constants::Success : Constants::Failure, profile);
    };
    platform::Query query = FirebaseManager::CreateQuery(Collection, {{UIGlobals::UserIdTag, userId}});
    cloudProfile_->find(query.limit(1), {*this, found});
}

void AppManager::removeMyData(StatusCallBackDelegate callBackMethod) {
    requestDeletion();
    const std::vector<std::string> ids = deletionIds();
    if (deletionLeftTheCloud()) {
        // The cloud deleted the document before a step on this device failed, or the game ended: only the device's
        // part is left, and it asks nothing of the cloud.
        callBackMethod(endDeletion(ids) ? Constants::Success : Constants::NotStored);
        return;
    }
    const auto removed = [this, ids, callBackMethod](int status) {
        if (status != Constants::Success) {
            // The player is told, and may try again.
            dropDeletionRequest();
            callBackMethod(status);
            return;
        }
        logInfo("removeMyData from firebase");
        // A step on this device that fails keeps the request, which the next start takes up again.
        callBackMethod(endDeletion(ids) ? Constants::Success : Constants::NotStored);
    };
    cloudProfile_->remove(ids.empty() ? std::string() : ids.front(), {*this, removed});
}

}  // namespace pellow

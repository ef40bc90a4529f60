/*
 * Stores the packs and levels that players design and reads them back for the designer's screens.
 * Saving a level can also create its pack, and both go into one transaction. The operations named
 * for the cloud report failure through their callbacks, so the data comes from the local database.
 * The levels on show are kept in globals: showPack fills them, and linkShownPack then builds the
 * list from them, so the two are called in that order.
 */
#include "services/designer/DesignedLevels.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/motion/Routine.h"
#include "model/Globals.h"
#include "model/records/Designer.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr auto DefaultPackPublishedKey = "DefaultPackPublished";
constexpr auto PackDateSuffix = " SSS";

// Needs a loaded profile, as the pointer is not checked. The methods that save or look up the
// player's own designs rely on this.
std::string playerId() {
    return globals().userProfile->userId;
}

bool savesNoDesigns() {
    return playerId() == Constants::TestUserID();
}

/// Fills in a pack that has no id yet and stores it; the caller says so once it is committed.
void storeNewPack(DesignedLevelPack& dlp) {
    // The id is what marks a pack as stored: the save methods skip a pack that has one. It
    // therefore has to be cleared again if the transaction around this call fails.
    dlp._id = newId();
    dlp.creatorId = playerId();
    dlp.createdAt = Constants::DefaultDateTime;
    dlp.updatedAt = DateTime::now().format() + PackDateSuffix;
    dlp.status = FriendLevelsPackStatus::Published;
    DatabaseManager::instance().SaveDesignedLevelPack(dlp);
}

}  // namespace

void AppManager::GetFriendsHavingLevelPacksFromCloud(const StatusCallBackDelegate& callBackMethod) {
    // Answered through after instead of directly, so the callback does not run while the caller is
    // still inside this call. The three operations below do the same, two of them with an empty
    // result.
    after(*this, 0s, [callBackMethod] { callBackMethod(Constants::Failure); });
}

void AppManager::GetDesignedLevelsFromCloud(std::string_view /*packId*/, const StatusCallBackDelegate& callBackMethod) {
    after(*this, 0s, [callBackMethod] { callBackMethod(Constants::Failure); });
}

void AppManager::getDesignedLevelLeaderBoard(
    const Callback<int, const std::vector<DesignedLevelLeaderBoard>&>& callBackMethod, std::string_view /*id*/,
    int /*lbType*/) {
    after(*this, 0s, [callBackMethod] { callBackMethod(Constants::Failure, {}); });
}

void AppManager::uploadImageToCloud(std::string_view /*imgUrl*/, std::string_view /*fileName*/,
                                    const Callback<int, const std::string&>& callBackMethod) {
    after(*this, 0s, [callBackMethod] { callBackMethod(Constants::Failure, {}); });
}

std::optional<DateTime> parseDesignerDate(std::string_view text) {
    return DateTime::parse(replaceAll(text, PackDateSuffix, ""));
}

PackAge packAge(std::string_view updatedAt) {
    const auto date = parseDesignerDate(updatedAt);
    const DateTime now = DateTime::now();
    // With now at noon on the 10th, a pack from the 9th is New, one from the 7th is Recent and one
    // from the 5th is Old. The comparisons are strict, so exactly two days is still New.
    if (!date || now.addDays(-4) > *date) {
        return PackAge::Old;
    }
    return now.addDays(-2) > *date ? PackAge::Recent : PackAge::New;
}

DesignedLevelPack& AppManager::SaveDesignedLevelPack(DesignedLevelPack& dlp, const StatusCallBackDelegate&) {
    // The test user's designs and packs that already have an id come back unchanged and are not
    // written.
    if (savesNoDesigns() || !dlp._id.empty()) {
        return dlp;
    }
    storeNewPack(dlp);
    logAnalyticsEvents("LD_Pack", true);
    return dlp;
}

DesignedLevel& AppManager::SaveDesignedLevel(DesignedLevel& designLevel, DesignedLevelPack* newPack) {
    if (savesNoDesigns()) {
        return designLevel;
    }
    DatabaseManager& database = DatabaseManager::instance();
    // Noted before the transaction, because storeNewPack fills in the id and the question could
    // not be answered afterwards.
    const bool makesPack = newPack && newPack->_id.empty();
    bool isNew = false;
    try {
        database.dbConn().transaction([&] {
            if (makesPack) {
                storeNewPack(*newPack);
            }
            if (newPack) {
                // Must follow storeNewPack, which gives a new pack its id. When no pack is passed,
                // the level keeps the packId it came with.
                designLevel.packId = newPack->_id;
            }
            designLevel.creatorId = playerId();
            // The database decides, not the id alone: a level whose id is unknown there is treated
            // as new and gets a fresh id.
            isNew = !database.GetDesignedLevelById(designLevel._id);
            if (isNew) {
                designLevel._id = newId();
                designLevel.createdAt = DateTime::now().format();
                designLevel.updatedAt = Constants::DefaultDateTime;
                designLevel.score = designLevel.moves = designLevel.time = designLevel.stars = 0;
                designLevel.isLocked = Status::YES;
                designLevel.isSynced = Status::NO;
                designLevel.status = GameLevelStatus::FREEZE;
            }
            const auto last = database.GetMaxLevelNoFromPack(designLevel.packId);
            // If the highest number in the pack is 4 the level gets 5; in an empty pack it gets 1.
            designLevel.levelNo = last ? last->levelNo + 1 : 1;
            database.SaveDesignedLevel(designLevel);
        });
    } catch (...) {
        // Nothing was stored: a pack that the level was to make is still to be made.
        if (makesPack) {
            newPack->_id.clear();
        }
        throw;
    }
    // Counted once they are stored, so that a save that the saved game refused and a second try count once.
    if (makesPack) {
        logAnalyticsEvents("LD_Pack", true);
    }
    if (isNew) {
        logAnalyticsEvents("LD_Level", true);
    }
    SyncMyDesignedLevelToCloud();
    return designLevel;
}

std::vector<DesignedLevelPack> AppManager::GetDesignedLevelPacksFromLocal(std::string_view userId) {
    return DatabaseManager::instance().GetDesignedLevelPack(userId);
}

std::vector<DesignedLevel> AppManager::GetDesignedLevelsFromLocal(std::string_view packId) {
    auto levels = DatabaseManager::instance().GetDesignedLevelByPackId(packId);
    int levelNo = 0;
    for (DesignedLevel& level : levels) {
        // Numbers are given afresh from 1 in the order of the query, so gaps in the stored ones,
        // such as 1, 3, 4, reach the caller as 1, 2, 3.
        level.levelNo = ++levelNo;
    }
    return levels;
}

std::vector<LevelDesignerFriends> AppManager::GetFriendsHavingLevelPacksFromLocal() {
    return DatabaseManager::instance().GetFriendsHavingLevelPacks();
}

// Answers true when some pack has no levels or has unplayed ones, and also when no pack carries
// the given update date. False needs every pack played through and that date among them.
bool AppManager::isAllPackPlayedByMe(std::string_view creatorId, std::string_view updated) {
    const auto packs = GetDesignedLevelPacksFromLocal(creatorId);
    const auto isOpen = [](const DesignedLevelPack& pack) {
        return pack.totalLevel == 0 || pack.played != pack.totalLevel;
    };
    return std::ranges::any_of(packs, isOpen) ||
           std::ranges::find(packs, updated, &DesignedLevelPack::updatedAt) == packs.end();
}

// Once a pack is found, the answer false is stored as a setting and later calls skip the database.
// True is not stored, as it changes with the first saved pack.
bool AppManager::isFirstDesign() {
    if (prefs().getInt(FirstTimeLDKey) == Status::YES) {
        return false;
    }
    if (GetDesignedLevelPacksFromLocal(playerId()).empty()) {
        return true;
    }
    prefs().setInt(FirstTimeLDKey, Status::YES);
    return false;
}

void AppManager::checkDefaultPackStatus() {
    if (prefs().getInt(DefaultPackPublishedKey) == Status::YES || !platform::facebook().isLoggedIn()) {
        return;
    }
    auto packs = GetDesignedLevelPacksFromLocal(playerId());
    // A player without packs may still create the default one, so the setting stays open and the
    // check is repeated another time.
    if (packs.empty()) {
        return;
    }
    std::erase_if(packs, [](const DesignedLevelPack& pack) { return pack.title != DefaultPackTitle; });
    // There are packs, but none has the default title. Nothing is left to publish, so the matter
    // is recorded as done.
    if (packs.empty()) {
        publishDefaultPackCallback(Constants::Success);
    }
    for (DesignedLevelPack& pack : packs) {
        if (pack.status == FriendLevelsPackStatus::Published) {
            publishDefaultPackCallback(Constants::Success);
        } else {
            pack.status = FriendLevelsPackStatus::Published;
            SaveDesignedLevelPack(pack, {*this, [this](int status) { publishDefaultPackCallback(status); }});
        }
    }
}

void AppManager::publishDefaultPackCallback(int status) {
    // A failure stores nothing, so the next check starts over.
    if (status == Constants::Success) {
        prefs().setInt(DefaultPackPublishedKey, Status::YES);
    }
}

// The reference points at the vector in globals, and the next call replaces its contents. The
// linked list is not updated here.
const std::vector<DesignedLevel>& showPack(std::string_view packId) {
    return globals().designedLevels = AppManager::instance().GetDesignedLevelsFromLocal(packId);
}

std::shared_ptr<DesignedLevelNode> linkShownPack() {
    return globals().designedLevelsLinkedList = linkDesignedLevels(globals().designedLevels);
}

}  // namespace pellow

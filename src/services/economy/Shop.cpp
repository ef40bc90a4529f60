/*
 * Lists the shop's rows from the local database, sells hints and time freezes for coins, and keeps
 * the stored rows up to date. A listing answers at once with what is stored and schedules the
 * refresh behind it, so new remote rows appear in the next listing, and the status callback tells
 * how the refresh went. Prices of coin rows come from `costOf` both when listing and when buying,
 * so the stored price of such a row is not used.
 */
#include "services/economy/Shop.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/motion/Routine.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "model/records/Theme.h"
#include "platform/Cloud.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// A JSON list of rows. While the remote configuration has none, the packaged rows stay.
constexpr auto RemoteShopKey = "Android_Shop_Live";
constexpr auto RefreshedAtKey = "ShopRefreshedAt";
constexpr TimeSpan RefreshInterval = 12h;

// Returns quietly when the remote configuration is not ready, the last refresh is under 12 hours
// old, or there is no remote text; the caller then still reports success. With no recorded date a
// refresh is due.
void refreshShopTable() {
    const auto refreshedAt = prefs().getDate(RefreshedAtKey);
    if (!globals().isFirebaseInit || (refreshedAt && DateTime::now() - *refreshedAt < RefreshInterval)) {
        return;
    }
    const std::string text = platform::remoteConfig().value(RemoteShopKey);
    if (text.empty()) {
        return;
    }
    // Parsed before the table is touched, so a text that fails to parse leaves the stored rows
    // alone.
    const auto rows = fromJsonText<std::vector<IAPProductDef>>(text);
    Connection& db = DatabaseManager::instance().dbConn();
    // Deleting and inserting belong in one transaction: rows missing from the remote list must go,
    // but a failed insert must not leave the shop empty.
    db.transaction([&] {
        db.deleteAll<IAPProductDef>();
        db.insertOrReplace(rows);
    });
    // Only now: rows that were not kept are asked for again at the next opening.
    prefs().setDate(RefreshedAtKey, DateTime::now());
}

// Nothing unless a video is ready, the app wants it in the shop and a reward is configured for it.
std::optional<IAPProductDef> videoRow(AppManager& app) {
    const bool onOffer = AdsManager::instance().isRewardedVideoAvailable() && app.doShowRVInShop();
    const auto reward = onOffer ? app.getReward(RewardTypes::VIDEOAD) : std::nullopt;
    if (!reward) {
        return std::nullopt;
    }
    return IAPProductDef{.productId = "0",
                         .name = "Video Ad",
                         .tag = "FREE!",
                         .price = "Free",
                         .qty = reward->hints,
                         .status = Status::YES,
                         .type = Shop::VideoRow,
                         .iapOrder = 0};
}

void answerNone(const CallBackDelegate& callback) {
    guarded("an answer without data", [&] { callback(Constants::Failure, {}); });
}

}  // namespace

std::optional<int> Shop::costOf(int rowType) {
    switch (rowType) {
        case HintRow:
            return AppManager::instance().hintPrice();
        case TimeFreezeRow:
            return globals().freezeCost;
        default:
            return std::nullopt;
    }
}

bool Shop::buy(int rowType) {
    const auto cost = costOf(rowType);
    if (!cost || globals().userProfile->coins < *cost) {
        return false;
    }
    // The `else` relies on `costOf` pricing two row types only. A third type sold for coins needs
    // its own branch here, or it would be delivered as a time freeze.
    if (rowType == HintRow) {
        AppManager::instance().buyHintWithCurrency(*cost, 1);
    } else {
        AppManager::instance().buyTimeFreezeWithCurrency(*cost, 1);
    }
    return true;
}

std::vector<IAPProductDef> AppManager::getInAppProductListFromLocal(StatusCallBackDelegate refreshed) {
    auto rows = DatabaseManager::instance().GetIAPProductList();
    for (IAPProductDef& row : rows) {
        if (const auto cost = Shop::costOf(row.type)) {
            row.price = std::to_string(*cost);
        }
    }
    if (const auto video = videoRow(*this)) {
        rows.push_back(*video);
    }
    // The video row was appended last, and the sort is stable, so its order of 0 puts it ahead of
    // rows with a higher order but behind stored rows that also have 0.
    std::ranges::stable_sort(rows, {}, &IAPProductDef::iapOrder);

    after(*this, 0s, [refreshed = std::move(refreshed)] {
        int status = Constants::Success;
        try {
            refreshShopTable();
        } catch (const DatabaseError& error) {
            logError("The shop cannot be stored: {}", error.what());
            status = Constants::NotStored;
        } catch (const std::exception& error) {
            logError("The shop cannot be refreshed: {}", error.what());
            status = Constants::Failure;
        }
        // Called outside the try block, so an exception from the callback is not mistaken for a
        // failed refresh.
        refreshed(status);
    });
    return rows;
}

std::vector<FeaturesConfig> AppManager::getAllThemes() const {
    return DatabaseManager::instance().GetThemes();
}

std::optional<Theme> AppManager::getGameTheme(int type) const {
    return DatabaseManager::instance().GetTheme(type);
}

bool AppManager::doShowLevelBrowser() const {
    return prefs().hasKey("OldUser");
}

void AppManager::getFrndsProfile(const CallBackDelegate& callBackMethod) const {
    answerNone(callBackMethod);
}

void AppManager::getUserInboxMessages(const CallBackDelegate& callBackMethod) const {
    answerNone(callBackMethod);
}

}  // namespace pellow

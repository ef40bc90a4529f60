// What a gift is worth and says, and the records of requesting, sending and accepting one.
#include "services/social/Gifts.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "model/Globals.h"
#include "model/records/Social.h"
#include "services/AppManager.h"
#include "services/economy/Wallet.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

// Used when the configured bonus is not an integer.
constexpr int DefaultBonus = 25;
// Measured in UTF-16 units; a configured message of 5 or fewer gives way to the built-in text.
constexpr int ShortestPopupMsg = 6;

std::optional<FeaturesConfig> giftConfig() {
    return AppManager::instance().GetFeaturesConfig(FeaturesTypes::GIFTS);
}

/// 0 once the player has sent or accepted a gift.
int firstGiftBonus() {
    const auto config = giftConfig();
    // With no gift counted yet, a tag2 of "40" gives 40 and one of "abc" gives 25. The profile is
    // read only when a configuration exists.
    return config && globals().userProfile->giftCount <= 0 ? parseInt(config->tag2).value_or(DefaultBonus) : 0;
}

// The current player is the "from" side whatever the status, so in a request fromUserId names the
// one who asks.
UserGift giftTo(const UserProfile& receiver, const GiftDef& gift, int status) {
    const auto profile = globals().userProfile;
    return {._id = newId(),
            .fromUserId = profile->userId,
            .fromUserName = profile->firstName,
            .fromUserFacebookId = profile->facebookId.value_or(""),
            .toUserId = receiver.userId,
            .title = gift.title,
            .qty = gift.qty,
            .sentDesc = gift.sentDesc,
            .recDesc = gift.recDesc,
            .status = status};
}

// Adds to the common record what only a request carries: the time it was made and the texts for
// asking and accepting.
UserGift requestTo(const UserProfile& receiver, const GiftDef& gift) {
    UserGift request = giftTo(receiver, gift, GiftStatus::GIFT_REQUEST_SENT);
    request.createdAt = DateTime::now().format();
    request.reqDesc = gift.reqDesc;
    request.accDesc = gift.accDesc;
    return request;
}

/// Answers their JSON.
std::string mark(const std::vector<UserGift*>& gifts, int status) {
    std::vector<UserGift> marked;
    for (UserGift* gift : gifts) {
        // Set through the pointer before the copy is taken, so the caller's own record and the
        // returned JSON both carry the new status.
        gift->status = status;
        marked.push_back(*gift);
    }
    return toJsonText(marked);
}

// Raising the count above 0 is what ends the first gift bonus. An empty batch leaves the profile
// unedited.
void countGifts(std::size_t count) {
    if (count > 0) {
        AppManager::instance().editProfile(
            [count](UserProfile& profile) { profile.giftCount += static_cast<int>(count); });
    }
}

}  // namespace

void AppManager::GetGiftsFromCloud(int type, const Callback<int, const std::vector<UserGift>*>&) const {
    // giftsArrived reads this later to learn whether the list that came in was the inbox.
    globals().CurrentGiftFetchType = type;
}

// Only the first definition in the list is used. Nothing comes back when there is no
// configuration, when the list is empty, or when its JSON cannot be read, and only the last of
// these is logged.
std::optional<GiftDef> AppManager::GetGiftDef() const {
    const auto config = giftConfig();
    try {
        const auto gifts = config ? fromJsonText<std::vector<GiftDef>>(config->tag1) : std::vector<GiftDef>();
        return gifts.empty() ? std::nullopt : std::optional(gifts.front());
    } catch (const JsonError& error) {
        logError("The gift definitions cannot be read: {}", error.what());
        return std::nullopt;
    }
}

std::optional<GiftDef> AppManager::GetGiftDefForFirstGift() const {
    auto gift = GetGiftDef();
    // The texts and the quantity are replaced together, so the amount a player reads is the amount
    // in the record. Without a bonus the plain definition is returned as it is.
    if (const int bonus = firstGiftBonus(); gift && bonus > 0) {
        gift->reqDesc = fmt::format("Request {} Coins", bonus);
        gift->accDesc = fmt::format("Requested {} Coins", bonus);
        gift->recDesc = fmt::format("Sent you {} Coins", bonus);
        gift->sentDesc = fmt::format("Send {} Coins", bonus);
        gift->qty = bonus;
    }
    return gift;
}

std::string AppManager::getGiftPopupMsg() const {
    if (const auto config = giftConfig(); config && utf16Length(config->tag5) >= ShortestPopupMsg) {
        return config->tag5;
    }
    return "OOPS! No Friends Available.\nAsk your Friends to Install the GAME so you can request +25 Free Hints!";
}

std::string AppManager::getInboxDefaultMsg() const {
    if (const int bonus = firstGiftBonus(); bonus > 0) {
        return fmt::format("Request a Gift from friend\n&\nGet +{} BONUS Coins!", bonus);
    }
    return "You have no Gifts!\n\nRequest FREE gifts from your friends.";
}

std::string AppManager::SendGiftRequest(const std::vector<UserProfile>& frndsProfile, const GiftDef& gift,
                                        const StatusCallBackDelegate&) {
    std::vector<UserGift> requests;
    for (const UserProfile& receiver : frndsProfile) {
        // Only the first receiver of a batch gets the bonus. With a bonus of 40 and three friends,
        // the first request asks for 40 and the other two for the quantity of the gift passed in.
        // Requests do not raise giftCount, so the bonus stays on offer until a gift is sent or
        // accepted.
        auto first = requests.empty() ? GetGiftDefForFirstGift() : std::nullopt;
        if (first) {
            logAnalyticsEvents("Bonus_Gift", true);
            // The bonus definition comes from the configuration, but the title stays that of the
            // chosen gift.
            first->title = gift.title;
        }
        requests.push_back(requestTo(receiver, first.value_or(gift)));
    }
    logAnalyticsEvents("Gift_Request", true);
    return toJsonText(requests);
}

std::string AppManager::SendGift(const std::vector<UserProfile>& frndsProfile, const GiftDef& gift,
                                 const StatusCallBackDelegate&) {
    std::vector<UserGift> gifts;
    for (const UserProfile& receiver : frndsProfile) {
        gifts.push_back(giftTo(receiver, gift, GiftStatus::GIFT_SENT));
    }
    logAnalyticsEvents("Gift_Sent", true);
    // Counts one per receiver, so sending to three friends adds 3.
    countGifts(gifts.size());
    return toJsonText(gifts);
}

// Changes only the status; neither coins nor giftCount move here.
std::string AppManager::AcceptGiftRequest(const std::vector<UserGift*>& userGifts, const StatusCallBackDelegate&) {
    logAnalyticsEvents("Gift_Accept", true);
    return mark(userGifts, GiftStatus::GIFT_REQUEST_ACCEPTED);
}

// First half of taking in gifts: it adds up their worth in GiftHint and marks them received, but
// pays nothing out. The coins follow in AcceptGiftCallback, so this call has to come first.
std::string AppManager::AcceptGift(const std::vector<UserGift*>& userGifts, StatusCallBackDelegate callBackMethod) {
    statusCallBack_ = std::move(callBackMethod);
    // Starts again from 0, so the total of an earlier acceptance is not paid out once more. Gifts
    // of 25 and 40 leave 65 here.
    globals().GiftHint = 0;
    for (const UserGift* gift : userGifts) {
        globals().GiftHint += gift->qty;
    }
    logAnalyticsEvents("Gift_Rcv", true);
    countGifts(userGifts.size());
    return mark(userGifts, GiftStatus::GIFT_REC);
}

// Pays out the total that AcceptGift left in GiftHint, and then tells the callback stored there.
// Any other status adds no coins.
void AppManager::AcceptGiftCallback(int status) {
    if (status == Status::YES) {
        editProfile([](UserProfile& profile) { addCoins(profile, globals().GiftHint); });
        ProcessHintsStats("Gift", globals().GiftHint);
        statusCallBack_(Status::YES);
    }
}

void giftsArrived(std::size_t count) {
    // A list of another type leaves the inbox count as it was.
    if (globals().CurrentGiftFetchType == GiftTypes::GIFT_INBOX) {
        globals().GiftInboxCount = static_cast<int>(count);
    }
}

void inboxFoundEmpty() {
    globals().GiftInboxCount = 0;
}

void signedOutOfGifts() {
    globals().GiftInboxCount = 0;
}

}  // namespace pellow

/*
 * Turns a leaderboard record, or single fields of one, into the texts, addresses and sprites that
 * a ranking shows. rankingRow gathers them into a row description but leaves the name as it was
 * written; the podium shortens it with shownName when it fills a slot. The address from
 * GetAvatarURL travels in that description until loadPortrait asks the image cache for the
 * picture.
 */
#include "ui/social/Players.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/SocialPicture.h"
#include "model/UIGlobals.h"
#include "model/records/Social.h"
#include "services/cloud/ImageCacheManager.h"
#include "ui/kit/TimeText.h"

namespace pellow {
namespace {

/// More than any row has room for.
constexpr std::size_t LongestName = 64;

using CountryTable = std::map<std::string, std::string, std::less<>>;

// Names and codes are paired by position. A code list shorter than the name list makes `at` throw,
// and of two equal names emplace keeps the first.
CountryTable readCountryTable() {
    const auto names = split(UIGlobals::countryNameList, "$");
    const auto codes = split(UIGlobals::countryShortNameList, ",");
    CountryTable table;
    for (std::size_t row = 0; row < names.size(); ++row) {
        table.emplace(names[row], codes.at(row));
    }
    return table;
}

}  // namespace

std::string shownName(std::string_view name) {
    // A UTF-8 character takes at most 4 bytes, so a cut at 256 bytes leaves room for 64 characters
    // and bounds the work of decoding. The second cut counts decoded characters, so it splits
    // none.
    constexpr std::size_t LongestCharacter = 4;
    const std::u32string letters = decodeUtf8(plainName(name.substr(0, LongestName * LongestCharacter)));
    return encodeUtf8(std::u32string_view(letters).substr(0, LongestName));
}

std::string rankedTimeText(int seconds) {
    // 90061 seconds leave 3661 once a day of 86400 is taken off, which reads 61:01.
    return kit::timeText(seconds % (24h / 1s));
}

std::string countryCode(std::string_view country) {
    static const CountryTable table = readCountryTable();
    const auto row = table.find(country);
    return row == table.end() ? "" : row->second;
}

std::string getUserFlag(std::string_view country) {
    return kit::flag(countryCode(country));
}

std::string GetAvatarURL(const LeaderBoard& player) {
    if (!player.facebookId.empty()) {
        return socialPicture(player.facebookId, "width=128&height=128");
    }
    // A stored "0" means no picture, and loadPortrait skips an empty address.
    return player.userImgUrl == "0" ? "" : player.userImgUrl;
}

void loadPortrait(kit::Avatar& portrait, const std::string& url, Owner& load) {
    // Renewed before the address is looked at, so that a player without a picture also drops the
    // load of the one shown before.
    load.renew();
    const auto show = [&portrait](const Picture& picture) {
        if (picture) {
            portrait.setPicture(picture);
        }
    };
    if (!url.empty()) {
        ImageCacheManager::instance().getImage(url, {load, show});
    }
}

ListViewItemDesc rankingRow(const LeaderBoard& player, std::string score) {
    return {.rowIndex = std::to_string(player.rank),
            .leftImage1Url = GetAvatarURL(player),
            .leftText1 = player.firstName,
            .leftText2 = player.careerRank,
            .rightText1 = std::move(score),
            .leftImage1Sprite = parseInt(player.avatar).value_or(0),
            .flagSprite = getUserFlag(player.country),
            .hiddenField1 = player.userId};
}

bool isOwnRow(const LeaderBoard& player) {
    return player.userId == globals().userProfile->userId;
}

}  // namespace pellow

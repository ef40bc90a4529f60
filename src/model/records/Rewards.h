#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Record.h"
#include "base/Strings.h"

namespace pellow {

/// What an action pays.
struct RewardDef {
    /// Fifty times the largest reward that the game has given. A reward of more, or of less than none, comes of a
    /// damaged or edited configuration, and is not given.
    static constexpr int MostCoins = 10'000;

    int type = 0;   ///< A RewardTypes value.
    int hints = 0;  ///< Coins, despite the name.
    int pauses = 0;
    int status = 0;
    std::string msg;
    std::string name;

    void fields(Fields& field) {
        field("type", type, FieldRole::Key);
        field("hints", hints);
        field("pauses", pauses);
        field("status", status);
        field("msg", msg);
        field("name", name);
    }
};

/// One day of the daily-reward month.
struct DailyRewardDef {
    int id = 0;  ///< The day, as yyyymmdd.
    int monthNo = 0;
    std::string monthText;
    int year = 0;
    int itemOrder = 0;
    int itemQty = 0;
    std::string itemDesc;
    std::string confMsg;
    int isActive = 0;
    int isAvailed = 0;
    NullableText availedDt;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("monthNo", monthNo);
        field("monthText", monthText);
        field("year", year);
        field("itemOrder", itemOrder);
        field("itemQty", itemQty);
        field("itemDesc", itemDesc);
        field("confMsg", confMsg);
        field("isActive", isActive);
        field("isAvailed", isAvailed);
        field("availedDt", availedDt);
    }
};

/// One day of a month as the configuration gives it.
struct DailyReward {
    int id = 0;
    int itemQty = 0;
    int itemOrder = 0;

    void fields(Fields& field) {
        field("id", id);
        field("itemQty", itemQty);
        field("itemOrder", itemOrder);
    }
};

/// The days of a month, as the first tag of its configuration row holds them.
struct ListOfDailyReward {
    std::vector<pellow::DailyReward> DailyReward;

    void fields(Fields& field) { field("DailyReward", DailyReward); }
};

/// A daily reward as an earlier cloud service delivered it.
struct UserDailyReward {
    int id = 0;
    int itemQty = 0;
    std::string msg;
    std::string confMsg;
    int isActive = 0;
    int isAvailed = 0;
    std::string serverDt;
    NullableText availedDt;
    int isAbTestActive = 0;
    int rvHintQty = 0;  ///< Granted instead when the player watches a video.
    std::string rvConMsg;
    std::string rvConfMsg;
    int doRvShow = 0;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("itemQty", itemQty);
        field("msg", msg);
        field("confMsg", confMsg);
        field("isActive", isActive);
        field("isAvailed", isAvailed);
        field("serverDt", serverDt);
        field("availedDt", availedDt);
        field("isAbTestActive", isAbTestActive);
        field("rvHintQty", rvHintQty);
        field("rvConMsg", rvConMsg);
        field("rvConfMsg", rvConfMsg);
        field("doRvShow", doRvShow);
    }
};

/// A goal and how far the player has come with it.
struct Achievement {
    /// Ten times the most that an achievement has given. More, or less than none, comes of a damaged or edited
    /// configuration, and is not given.
    static constexpr int MostHints = 100;

    int id = 0;
    std::string title;
    std::string desc;
    int isLocked = 0;
    int isCompleted = 0;
    int isAvailed = 0;
    int type = 0;  ///< An AchievementTypes value.
    int target = 0;
    int reward = 0;  ///< Hints.
    int isSynced = 0;
    int progress = 0;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("title", title);
        field("desc", desc);
        field("isLocked", isLocked);
        field("isCompleted", isCompleted);
        field("isAvailed", isAvailed);
        field("type", type);
        field("target", target);
        field("reward", reward);
        field("isSynced", isSynced);
        field("progress", progress);
    }
};

/// The achievement definitions, as the first tag of their configuration row holds them.
struct ListOfAchievement {
    std::vector<pellow::Achievement> Achievement;

    void fields(Fields& field) { field("Achievement", Achievement); }
};

/// A career title and the stages it takes.
struct CareerRankDef {
    int id = 0;
    int minStages = 0;
    std::string title;

    void fields(Fields& field) {
        field("id", id, FieldRole::Key);
        field("minStages", minStages);
        field("title", title);
    }
};

/// The built-in career ladder. Entry i is rank i + 1.
namespace CareerRank {
inline constexpr auto DEFAULT = "Trainee";
inline constexpr std::array titles{"Trainee",       "Apprentice",   "Vemmoter",      "Splicer",      "Rigger",
                                   "Deckhand",      "Bosun",        "Quartermaster", "Helmsman",     "Skipper",
                                   "First-Mate",    "Captain",      "Commodore",     "Admiral",      "Fleet-Admiral",
                                   "High-Admiral",  "Sea-Lord",     "Storm-Bringer", "Tide-Breaker", "Ocean-Lord",
                                   "Grand-Admiral", "Vemmo-Master", "Vemmo-Legend"};
inline constexpr std::array minStages{0,  2,  4,  6,  9,  12, 16, 20,  24,  29,  35, 41,
                                      48, 55, 63, 71, 80, 89, 99, 110, 122, 135, 148};
static_assert(titles.size() == minStages.size());
}  // namespace CareerRank

/// Coins that a completion screen shows as earned, booked with the result that earned them. Leaving the screen pays
/// them, however the player leaves it; what a killed game leaves behind is paid at the next start.
struct OwedCoins {
    std::string source;  ///< What earned them: "level" or "stage".
    int coins = 0;
    int levelNo = 0;

    void fields(Fields& field) {
        field("source", source, FieldRole::Key);
        field("coins", coins);
        field("levelNo", levelNo);
    }
};

/// A counter that a level's end moves in the same transaction as the result that moved it. The setting of the same
/// name copies it once that transaction is committed.
struct StoredCount {
    std::string name;
    int count = 0;

    void fields(Fields& field) {
        field("name", name, FieldRole::Key);
        field("count", count);
    }
};

/// One row of the shop.
struct IAPProductDef {
    std::string productId;
    std::string name;
    std::string tag;    ///< A short banner text.
    std::string price;  ///< The text on the row's button, not what is charged.
    int qty = 0;
    int status = 0;
    int type = 0;
    int iapOrder = 0;

    void fields(Fields& field) {
        field("productId", productId, FieldRole::Key);
        field("name", name);
        field("tag", tag);
        field("price", price);
        field("qty", qty);
        field("status", status);
        field("type", type);
        field("iapOrder", iapOrder);
    }
};

}  // namespace pellow

/*
 * Stores a month of daily rewards as database rows. saveRewardMonth joins the texts of a month
 * with its days and carries over the claims already stored, matching rows by id.
 * setDefaultDailyReward resets the reward state in the globals, deletes last month's rows, gives
 * the built-in days their ids, and then hands them to saveRewardMonth.
 */
#include "services/economy/DefaultDailyReward.h"

#include "base/Log.h"
#include "model/DataTypeExtension.h"
#include "model/Globals.h"
#include "model/records/Rewards.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

/// A reward month, in the shape of its configuration row.
struct DailyRewardDef_Offline {
    ListOfDailyReward tag1;

    // The name given here must match the outer key in DRDef, which is read through this type.
    void fields(Fields& field) { field("tag1", tag1); }
};

/// The built-in month.
constexpr auto DRDef = R"({"tag1": {"DailyReward": [
    {"itemOrder": 1, "itemQty": 100}, {"itemOrder": 2, "itemQty": 200}, {"itemOrder": 3, "itemQty": 125},
    {"itemOrder": 4, "itemQty": 100}, {"itemOrder": 5, "itemQty": 100}, {"itemOrder": 6, "itemQty": 125},
    {"itemOrder": 7, "itemQty": 100}, {"itemOrder": 8, "itemQty": 125}, {"itemOrder": 9, "itemQty": 100},
    {"itemOrder": 10, "itemQty": 125}, {"itemOrder": 11, "itemQty": 150}, {"itemOrder": 12, "itemQty": 100},
    {"itemOrder": 13, "itemQty": 125}, {"itemOrder": 14, "itemQty": 100}, {"itemOrder": 15, "itemQty": 150},
    {"itemOrder": 16, "itemQty": 175}, {"itemOrder": 17, "itemQty": 125}, {"itemOrder": 18, "itemQty": 125},
    {"itemOrder": 19, "itemQty": 125}, {"itemOrder": 20, "itemQty": 175}, {"itemOrder": 21, "itemQty": 200},
    {"itemOrder": 22, "itemQty": 150}, {"itemOrder": 23, "itemQty": 125}, {"itemOrder": 24, "itemQty": 150},
    {"itemOrder": 25, "itemQty": 200}, {"itemOrder": 26, "itemQty": 225}, {"itemOrder": 27, "itemQty": 175},
    {"itemOrder": 28, "itemQty": 150}, {"itemOrder": 29, "itemQty": 175}, {"itemOrder": 30, "itemQty": 250}
]}})";

}  // namespace

void saveRewardMonth(const DailyRewardDef& month, const std::vector<DailyReward>& days) {
    DatabaseManager& database = DatabaseManager::instance();
    // Stands in for a day that has no row yet, so new days begin unclaimed.
    const DailyRewardDef untaken{.isActive = Status::NO, .isAvailed = Status::NO};
    std::vector<DailyRewardDef> rows;
    for (const DailyReward& day : days) {
        const DailyRewardDef stored = database.GetDailyRewardById(day.id).value_or(untaken);
        // Starts as a copy of the month, which brings the year, month number and texts; the lines
        // below fill in what belongs to the day. The reference holds only until the next
        // emplace_back, which may move the rows.
        DailyRewardDef& row = rows.emplace_back(month);
        row.id = day.id;
        row.itemOrder = day.itemOrder;
        row.itemQty = day.itemQty;
        row.itemDesc = "Coins";
        // Taken from the stored row, so that writing the same month again does not reopen a
        // claimed day.
        row.isActive = stored.isActive;
        row.isAvailed = stored.isAvailed;
        row.availedDt = stored.availedDt;
    }
    database.SaveDailyRewardDef(rows);
}

bool Utillites::setDefaultDailyReward() {
    // Reset ahead of the try block, so these values hold even when storing the month fails.
    globals().NewDailyRewardAvailableForToday = false;
    globals().DailyRewards.clear();
    globals().isDrRvAbTestActive = false;
    globals().LocalDailyRewardExpireDt = DateTime(2001, 1, 1);
    try {
        DatabaseManager& database = DatabaseManager::instance();
        const DateTime today = DateTime::today();
        const DateTime lastMonth = today.addMonths(-1);
        // The year comes from lastMonth as well, so in January the search goes to December of the
        // year before. Rows from earlier months are not looked for.
        for (const DailyRewardDef& old : database.GetDailyRewardForMonth(lastMonth.year(), lastMonth.month())) {
            database.DelOldDailyRewardsDefs(old.id);
        }

        const DateTime first(today.year(), today.month(), 1);
        std::vector<DailyReward> days = fromJsonText<DailyRewardDef_Offline>(DRDef).tag1.DailyReward;
        for (int index = 0; index < std::ssize(days); ++index) {
            // The built-in days carry no ids, so each gets one from its date: index 0 is the 1st,
            // and itemOrder 5, at index 4, is the 5th. Running this again in the same month gives
            // the same ids, by which saveRewardMonth finds the claims to keep.
            days[index].id = DataTypeExtension::ToIntDate(first.addDays(index));
        }
        saveRewardMonth({.monthNo = today.month(),
                         .monthText = today.format("MMMM"),
                         .year = today.year(),
                         .confMsg = "XXX coins rewarded"},
                        days);
    } catch (const DatabaseError& error) {
        // This handler has to come before the general one, which would otherwise take database
        // errors too and let them end in true.
        logError("setDefaultDailyReward: {}", error.what());
        return false;
    } catch (const std::exception& error) {
        logError("setDefaultDailyReward: {}", error.what());
    }
    return true;
}

}  // namespace pellow

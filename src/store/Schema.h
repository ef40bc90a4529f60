#pragma once

#include "store/Tables.h"

namespace pellow {
class Connection;
}

/// The tables of the database, shared by the player's file, its upgrade and the tool that packs the levels.
namespace pellow::schema {

/// Creates the tables that every player's file has, and adds the columns that an older file lacks.
void createTables(Connection& db);
void createDailyChallengeLevelTable(Connection& db);
void seedCareerRanks(Connection& db);

/// Turns an empty file into a packaged database of the current version that has every table and the career ranks. The
/// caller adds levels, stages, configuration rows and shop rows.
void createPackage(Connection& db);

/// Stages count from 1.
int stageNumberOf(int levelNo);
/// The row of a stage that has not been completed.
Stages newStage(int stageNumber);

}  // namespace pellow::schema

#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace pellow {

class DatabaseManager;

/// What changed in the schema and the data after one released version of the database.
struct UpgradeStep {
    struct Column {
        std::string_view name;
        std::string_view type;
    };

    /// Files of this version and every older one need the step.
    int lastVersion = 0;
    std::string_view table;
    /// Added to `table` first; then comes `sql`, then `action`.
    std::vector<Column> columns;
    const char* sql = "";
    void (*action)(DatabaseManager&) = nullptr;
};

/// Oldest first.
std::span<const UpgradeStep> upgradeSteps();

}  // namespace pellow

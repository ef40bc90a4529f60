#pragma once

#include <optional>

/// What the shop's rows are and what buying one does. AppManager::getInAppProductListFromLocal lists them.
namespace pellow::Shop {

// The `type` of a row.
inline constexpr int VideoRow = 0;
inline constexpr int TimeFreezeRow = 40;
inline constexpr int HintRow = 50;

/// The coins that a row of this type costs now; nothing for a row that is not sold for coins.
std::optional<int> costOf(int rowType);
/// Buys one. False, and nothing changed, when the coins are short or the row is not sold for coins.
bool buy(int rowType);

}  // namespace pellow::Shop

/*
 * Reads, deals and plays levels whose numbers are tapped in rising order. Parsing checks the shape
 * before the numbers, because the second check indexes the value table by that shape. Play keeps a
 * page per tile and one expected number, and a right tap advances both.
 */
#include "puzzle/NumberGame.h"

#include <algorithm>
#include <numeric>

namespace pellow {
namespace {

void validateShape(const MG1Level& level) {
    if (std::min({level.rows, level.cols, level.pages}) < 1 || std::max(level.rows, level.cols) > MG1Level::MaxSide) {
        throw LevelFormatError("The level's size is out of range");
    }
    // Divides, as an absurd number of pages would overflow the product.
    if (std::ssize(level.colors) < level.pages || std::ssize(level.values) / level.pages < level.grid().tileCount()) {
        throw LevelFormatError("The level lacks numbers or colours");
    }
}

// Distinct numbers from 1 to lastValue, one per tile and page, leave none missing.
void validateNumbers(const MG1Level& level) {
    std::vector<bool> seen(level.lastValue() + 1);
    for (int id = 0; id < level.grid().tileCount(); ++id) {
        int previous = 0;
        for (int page = 0; page < level.pages; ++page) {
            const int value = level.valueAt(id, page);
            // With previous starting at 0, zero and negative numbers fail before they can index
            // seen.
            if (value <= previous || value > level.lastValue() || seen[value]) {
                throw LevelFormatError("The level's numbers cannot be tapped in order");
            }
            seen[value] = true;
            previous = value;
        }
    }
}

}  // namespace

MG1Level parseNumberLevel(std::string_view text) {
    try {
        MG1Level level = fromJsonText<MG1Level>(text);
        validateShape(level);
        validateNumbers(level);
        return level;
    } catch (const JsonError& error) {
        throw LevelFormatError(error.what());
    }
}

MG1Level generateNumberLevel(int rows, int cols, int pages, std::span<const Color> colorPool, Random& random) {
    MG1Level level{.rows = rows, .cols = cols, .pages = pages};
    for (int page = 0; page < pages; ++page) {
        std::vector<int> numbers(level.grid().tileCount());
        // On 2 by 3 tiles, page 0 gets 1 to 6 and page 1 gets 7 to 12, so a tile's numbers rise
        // however each page is shuffled.
        std::iota(numbers.begin(), numbers.end(), page * rows * cols + 1);
        random.shuffle(numbers);
        level.values.insert(level.values.end(), numbers.begin(), numbers.end());
        level.colors.push_back({colorPool[page % colorPool.size()]});
    }
    return level;
}

// pages_ takes its size from level_, which must stay declared before it, as the parameter has been
// moved from by then.
NumberGame::NumberGame(MG1Level level) : level_(std::move(level)), pages_(level_.grid().tileCount()) {}

int NumberGame::value(int id) const {
    return pages_[id] < level_.pages ? level_.valueAt(id, pages_[id]) : Blank;
}

bool NumberGame::onTileClick(int id) {
    if (value(id) == Blank) {
        return false;
    }
    ++moves_;
    if (value(id) != expectedValue_) {
        return false;
    }
    ++pages_[id];
    // After the last number this exceeds lastValue, which ends the game.
    ++expectedValue_;
    return true;
}

}  // namespace pellow

/*
 * Stores how long first completions took, as JSON in the settings under a key for each account,
 * and turns them into recent pace samples. Record adds to the list, while RecentCompletions walks
 * back from the newest completed level and asks the level database about levels the list lacks.
 * Both load the list afresh, so no samples linger in memory when the account changes.
 */
#include "services/race/VemmosColorRacePaceHistory.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Record.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr std::size_t MaxSamples = 64;
constexpr int RecentLevels = 40;

struct History {
    /// Oldest first.
    std::vector<ColorRacePaceSample> samples;

    // The pointer leads into samples and is valid only until the list changes.
    const ColorRacePaceSample* find(int levelId) const {
        const auto sample = std::ranges::find(samples.rbegin(), samples.rend(), levelId, &ColorRacePaceSample::levelId);
        return sample == samples.rend() ? nullptr : &*sample;
    }

    void fields(Fields& field) { field("samples", samples); }
};

History Load() {
    try {
        return fromJsonText<History>(prefs().getString(VemmosColorRacePaceHistory::Key()));
    } catch (const JsonError&) {
        // Text that cannot be parsed counts as an empty history, which the next new level writes
        // over.
        return {};
    }
}

/// 0 for a level without a real result.
int bestTimeMs(int levelNo) {
    const auto level = DatabaseManager::instance().GetLevelByNo(levelNo);
    const bool solved = level && level->status == GameLevelStatus::COMPLETED && level->score >= 1;
    return solved ? truncateToInt(level->time * 1000.0) : 0;
}

}  // namespace

std::string VemmosColorRacePaceHistory::Key() {
    const UserProfilePtr profile = globals().userProfile;
    return "ColorRace_PaceHistory_" + (profile && !profile->userId.empty() ? profile->userId : "guest");
}

void VemmosColorRacePaceHistory::Record(int levelId, int playMs, bool skipped, bool replay, bool automated) {
    if (levelId <= 0 || replay) {
        return;
    }
    History history = Load();
    if (history.find(levelId)) {
        return;
    }
    auto& samples = history.samples;
    // The 0 is stored on purpose: it blocks a later time for this level, and keeps
    // RecentCompletions from falling back on the database for it.
    samples.push_back({levelId, skipped || automated ? 0 : std::max(playMs, 0)});
    if (samples.size() > MaxSamples) {
        samples.erase(samples.begin(), samples.end() - MaxSamples);
    }
    prefs().setString(Key(), toJsonText(history));
    prefs().save();
}

std::vector<ColorRacePaceSample> VemmosColorRacePaceHistory::RecentCompletions(int limit) {
    const History history = Load();
    const int completed = globals().userProfile ? globals().userProfile->normalGameLevelsCompleted : 0;
    std::vector<ColorRacePaceSample> recent;
    // With 100 levels completed this looks at 100 down to 61, so the result runs from newest to
    // oldest.
    for (int level = completed; level >= 1 && level > completed - RecentLevels && std::ssize(recent) < limit; --level) {
        const ColorRacePaceSample* recorded = history.find(level);
        if (const int playMs = recorded ? recorded->playMs : bestTimeMs(level); playMs > 0) {
            recent.push_back({level, playMs});
        }
    }
    return recent;
}

}  // namespace pellow

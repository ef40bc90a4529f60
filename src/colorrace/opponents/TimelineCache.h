#pragma once

#include <map>
#include <vector>

#include "colorrace/opponents/OpponentSimulator.h"

namespace pellow {

/// Timelines that were built over one sequence of levels. Asking with another sequence empties it.
template <class Key>
class TimelineCache {
public:
    template <class Build>
    const RacerTimeline& get(const Key& key, const std::vector<int>& levelIds, Build build) {
        if (levelIds != cachedLevelIds_) {
            clear();
            cachedLevelIds_ = levelIds;
        }
        const auto found = timelines_.find(key);
        return found != timelines_.end() ? found->second : timelines_.emplace(key, build()).first->second;
    }

    void clear() { timelines_.clear(); }

private:
    std::map<Key, RacerTimeline> timelines_;
    std::vector<int> cachedLevelIds_;
};

}  // namespace pellow

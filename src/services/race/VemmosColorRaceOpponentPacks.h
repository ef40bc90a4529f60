#pragma once

#include <map>
#include <set>

#include "base/Lifetime.h"
#include "colorrace/ColorRacePorts.h"

namespace pellow {

/// Keeps a pack of recorded opponents for each category in the stored settings, and refreshes it by sampling the
/// cloud's recordings. A third of a pack comes from the category below, for the players near the border.
class VemmosColorRaceOpponentPacks final : public Owner,
                                           public IColorRaceOpponentPackSource,
                                           public IColorRaceDebugPackSource {
public:
    static constexpr auto CacheKeyPrefix = "ColorRacePack_v5_";
    static constexpr float OwnCategoryShare = 0.67f;

    static std::string CacheKey(int category, bool debug);

    std::shared_ptr<const ColorRaceOpponentPack> Load(int category) override;
    /// Dropped while a refresh of the same pack is under way. One that fails leaves the old pack.
    void RequestRefresh(int category, int size) override;
    void ClearCache(int category) override;
    std::string Describe(int category) override;

private:
    struct Fetch;

    /// Reads the next slice that the fetch wants, or stores its pack when there is none left.
    void ReadSlice(const std::shared_ptr<Fetch>& fetch);
    void store(Fetch& fetch);

    /// Null for a stored pack that cannot be read.
    std::map<std::string, std::shared_ptr<const ColorRaceOpponentPack>> loaded_;
    std::set<std::string> fetching_;
};

}  // namespace pellow

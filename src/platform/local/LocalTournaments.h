#pragma once

#include <functional>

#include "base/Json.h"
#include "platform/Tournaments.h"

namespace pellow::platform {

class LocalContext;

/// Runs one tournament of 48 hours after another, the same for every player. Each has ten of the packaged boards, mazes
/// and number games, from easy to hard.
class LocalTournaments final : public Tournaments {
public:
    explicit LocalTournaments(LocalContext& context) : context_(context) {}

    void fetchCurrent(Answer done) override;
    void fetchLevels(int tourId, Answer done) override;

private:
    void answer(Answer done, const std::function<Json()>& makeRows) const;

    LocalContext& context_;
};

}  // namespace pellow::platform

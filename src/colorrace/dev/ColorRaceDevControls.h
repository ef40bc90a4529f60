#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Instance.h"
#include "colorrace/dev/ColorRaceDebugOverrides.h"

namespace pellow {

class IColorRaceStorage;

/// The developer's commands that bend the running event. Each logs what it did; without access each does nothing.
class ColorRaceDevControls : public Instance<ColorRaceDevControls> {
public:
    std::function<bool()> AccessAllowed;

    /// There is access and a service. Warns when only the service is missing.
    bool Ready() const;

    // The window. These go by the device's clock, not the event's.
    void StartEventNow(double days);
    void StartEventInHours(double hours, double days);
    void EndEventNow();
    void SetWindowRemainingMinutes(double minutes);
    void TriggerWindowCloseNow(bool pastGrace);

    void SetProgress(int steps, std::int64_t totalPlayMs);
    StepDecision AwardStep(int playMs);
    void FinishNow();
    /// Answers the rank obtained.
    int ForceRank(int rank);
    void SetCoins(int target);
    bool ForceUpload();

    bool ClearOpponentPack();
    void ReloadOpponentPack();
    std::string DescribeOpponentPack() const;
    std::string DescribeCohort() const;
    /// Logs the text as well.
    std::string DumpState() const;

    // These work without a service too.
    void SetCohortMode(CohortMode mode);
    void ClearForcedRank();
    void ClearAllOverrides();
    /// Leaves the game without a service. `storage` may be null.
    void ClearState(IColorRaceStorage* storage);

private:
    bool hasAccess() const { return AccessAllowed && AccessAllowed(); }
};

}  // namespace pellow

#pragma once

#include "ui/race/RaceScreen.h"

namespace pellow {

class ColorRaceFailPopUp;
class ColorRaceResultPopUp;
struct ClaimResult;

/// Shows how an attempt ended, as a prize to claim or a loss, and sends the player on from there.
class ColorRaceResultScreen : public RaceScreen<ColorRaceResultScreenData> {
public:
    ColorRaceResultScreen() : RaceScreen("Result") {}

    /// While it is, the calendar stays on the result's event.
    static bool IsPresenting();

    void CleanUp() override { data_ = {}; }
    void OnBtnBack() override;

private:
    void build() override;
    void open(const ColorRaceResultScreenData& data) override;

    void OnWinFinished(const ClaimResult& claim);
    void OnRetryRequested();
    void OnExitRequested();
    void Dismiss();

    ColorRaceResultPopUp* win_ = nullptr;
    ColorRaceFailPopUp* lose_ = nullptr;
    ColorRaceResultScreenData data_;
};

}  // namespace pellow

#pragma once

#include "base/DateTime.h"
#include "ui/kit/Gauges.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Challenges.h"
#include "ui/tournament/TourTheme.h"

namespace pellow {

/// Shows the current tournament, counts down to its next change and leads to its levels.
class TournamentMenu : public Screen<TourMenuData> {
public:
    /// Whole hours, or whole minutes in the last hour.
    static std::string timeText(TimeSpan remaining);

    void OnBtnBack() override;
    void onBtnHelpClick();
    void onBtnPlayClick();
    void onBtnLBClick() { openLeaderboard(tournamentObj_._id); }
    void onBtnLastLBClick() { openLeaderboard(tournamentObj_.preResultTourId); }

    /// Fills the screen and starts the countdown.
    void show(const Tournament& tournament);
    /// The colours that the menu has now, for whoever writes a tournament's theme.
    TourTheme defaultTheme() const;

private:
    void build() override;
    void buildStatusPanel(Node& column);
    void Init(const TourMenuData& data) override;
    void CleanUp() override;

    /// Opens the loader. Closing it by hand gives up the request and leaves the menu.
    void beginRequest();
    void requestTournament();
    void onTournament(int status, const Tournament& tournament);
    /// Plays the stored levels, whatever the request answered, as long as there are some.
    void onLevels(int status);
    void hideState();
    void showProgress();
    void countDownTo(const std::string& date, DateTime serverTime, const char* status, Color color);
    Routine countDown();
    void showError();
    void openLeaderboard(int tourId);

    Tournament tournamentObj_;
    TimeSpan remainingTime_{};
    RoutineHandle countdown_;
    /// Owns the answer that is awaited.
    Owner waitingForResponse_;
    Callback<> OnPop_;

    Box* themeBackground_ = nullptr;
    Box* topBannerImage_ = nullptr;
    Text* titleText_ = nullptr;
    Text* infoText_ = nullptr;
    Box* statusPanel_ = nullptr;
    Text* tournamentStatusText_ = nullptr;
    Text* timeText_ = nullptr;
    kit::ProgressBar* played_ = nullptr;
    Text* tourCompletedText_ = nullptr;
    Node* playBtn_ = nullptr;
    Node* resultBtn_ = nullptr;
};

}  // namespace pellow

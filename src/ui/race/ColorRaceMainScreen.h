#pragma once

#include "ui/race/RaceScreen.h"

namespace pellow {

class ColorRaceBoardPopUp;
class ColorRaceInfoPopUp;
class ColorRacePageSwitcher;
class ColorRaceSearchingPopUp;

/// The race itself: the search for opponents once for each attempt, and then the board, from which the player goes on
/// to the next level, the rules or the result.
class ColorRaceMainScreen : public RaceScreen<ColorRaceMainScreenData> {
public:
    ColorRaceMainScreen() : RaceScreen("Main") {}

    void CleanUp() override;
    void OnBtnBack() override;

private:
    void build() override;
    void open(const ColorRaceMainScreenData& data) override;
    void onDestroy() override { removeInputShield(); }

    void buildInputShield();
    void removeInputShield();

    /// Shows the page that the attempt is at.
    void Evaluate();
    void ShowSearching();
    void OnSearchFinished();
    void ShowBoard();
    void SettleBoard();

    void OnPlayClick();
    void OpenCurrentLevel();
    void OpenInfo();
    void CloseInfo();
    void OnInfoClosed();
    void ShowResult();
    void Close();

    ColorRaceSearchingPopUp* searching_ = nullptr;
    ColorRaceBoardPopUp* board_ = nullptr;
    ColorRaceInfoPopUp* info_ = nullptr;
    ColorRacePageSwitcher* switcher_ = nullptr;
    Weak<Node> inputShield_;

    Callback<> onPop_;
    /// The first page is set at once; later ones fade in.
    bool opened_ = false;
    bool loadingLevel_ = false;
};

}  // namespace pellow

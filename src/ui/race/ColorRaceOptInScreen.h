#pragma once

#include <vector>

#include "ui/race/RaceScreen.h"

namespace pellow {

class AvatarPicker;
class ColorRaceDialogFitter;
class ColorRaceService;
class Image;
class Text;
namespace kit {
class CoinCounter;
class ExButton;
}  // namespace kit

/// The door into the event: an offer to start, to retry for coins or a video, or to replay the last league, with the
/// choice of a racer on the way in.
class ColorRaceOptInScreen : public RaceScreen<ColorRaceOptInScreenData> {
public:
    ColorRaceOptInScreen() : RaceScreen("Opt-in") {}

    void CleanUp() override { data_.onPop = {}; }
    void OnBtnBack() override;

private:
    struct LeagueChip {
        Node* root;
        Text* label;
        Node* wonTick;
    };

    // The look (OptInLayout.cpp)
    void build() override;
    void buildOptIn();
    void buildLeagues(Node& body);
    void buildAvatarDialog();
    void buildReplayDialog();
    /// Hides the other two.
    void showDialog(ColorRaceDialogFitter& shown, bool animate);
    Routine refuse();

    void open(const ColorRaceOptInScreenData& data) override;
    void OnOverlayClosed();
    Routine keepTimer();
    void Bind();
    void UpdateTimer();
    void BindLeagues(const ColorRaceService& race);
    void BindRetryCTA(const ColorRaceService& race);
    void ShowOptIn(bool animate);
    void ShowAvatarPicker();

    void OnStartClick();
    void OnAvatarContinueClick();
    void BeginRun();
    void OnRetryClick();
    void watchRetryVideo(ColorRaceService& race);
    Routine returnFromVideo(bool granted);
    void OnReplayClick();

    ColorRaceDialogFitter* dialog_ = nullptr;
    Node* panel_ = nullptr;
    Image* hero_ = nullptr;
    Text* timerLabel_ = nullptr;
    Text* objectiveLabel_ = nullptr;
    std::vector<LeagueChip> leagueChips_;
    Text* unlockLabel_ = nullptr;
    kit::ExButton* startButton_ = nullptr;
    kit::ExButton* retryButton_ = nullptr;
    kit::CoinCounter* coins_ = nullptr;
    ColorRaceDialogFitter* avatarDialog_ = nullptr;
    AvatarPicker* avatars_ = nullptr;
    ColorRaceDialogFitter* replayDialog_ = nullptr;
    Text* replayTimerLabel_ = nullptr;
    kit::ExButton* replayButton_ = nullptr;

    ColorRaceOptInScreenData data_;
    bool joining_ = false;
    bool retryAdPending_ = false;
    /// Decided once for each showing, so that the price never changes under the player's finger.
    bool retryUsesVideo_ = false;
    RoutineHandle refusing_;
};

}  // namespace pellow

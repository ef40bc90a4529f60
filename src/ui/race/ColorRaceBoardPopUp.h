#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

class ColorRaceScreenFitter;
class ColorRaceService;
class RacerRow;
class Text;
namespace kit {
class ExButton;
}

/// The league's board: prizes, opponents and the player's own row, read anew from the core every second. It decides
/// nothing; its buttons only tell the host.
class ColorRaceBoardPopUp : public Component {
public:
    void Bind();
    /// Animates what the player has gained since they last looked. False when there is nothing new.
    bool PlayProgressHighlight();
    /// Leaves the Next button alone.
    void SetInteractable(bool interactable);

    Signal<> PlayRequested;
    Signal<> InfoRequested;
    Signal<> CloseRequested;
    Signal<> NextRequested;
    Signal<> HighlightFinished;

private:
    struct PrizeEntry {
        Node* root;
        Node* medal;
        Text* amountLabel;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    /// Makes the rows and the prizes higher than their design by this share of it.
    void growRows(float growth);

    Node& buildHeader();
    void buildPrizes(Node& header);
    Node& buildRows();
    Node& buildButtons();

    void bindLeague(const ColorRaceService& race);
    void bindStandings(ColorRaceService& race);
    void bindState(const ColorRaceService& race);
    void updateTimer(const ColorRaceService& race);
    Routine keepRefreshing();
    Routine highlight(int fromSteps, int toSteps, int fromRank, int toRank);
    void SetRowScale(float scale);

    Text* leagueLabel_ = nullptr;
    Text* timerLabel_ = nullptr;
    std::vector<PrizeEntry> prizes_;
    ColorRaceScreenFitter* fitter_ = nullptr;
    Node* header_ = nullptr;
    Node* prizeRow_ = nullptr;
    Node* standings_ = nullptr;
    float growth_ = 0;
    std::vector<RacerRow*> rows_;
    RacerRow* ownRow_ = nullptr;
    kit::ExButton* playButton_ = nullptr;
    kit::ExButton* nextButton_ = nullptr;
    kit::ExButton* infoButton_ = nullptr;
    kit::ExButton* closeButton_ = nullptr;
    kit::ExButton* footCloseButton_ = nullptr;
    Node* endedNotice_ = nullptr;
    RoutineHandle highlighting_;
};

}  // namespace pellow

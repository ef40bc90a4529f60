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
        Text* amountLabel;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    /// Spaces the rows `spread` apart beyond their design, and the prizes from the title.
    void spreadRows(float spread);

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
    Node* titles_ = nullptr;
    Node* standings_ = nullptr;
    Node* buttons_ = nullptr;
    float spread_ = 0;
    std::vector<RacerRow*> rows_;
    RacerRow* ownRow_ = nullptr;
    kit::ExButton* playButton_ = nullptr;
    kit::ExButton* nextButton_ = nullptr;
    kit::ExButton* infoButton_ = nullptr;
    kit::ExButton* closeButton_ = nullptr;
    Node* endedNotice_ = nullptr;
    RoutineHandle highlighting_;
};

}  // namespace pellow

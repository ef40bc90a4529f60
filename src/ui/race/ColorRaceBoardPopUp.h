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
    /// What a tall window adds to the standings and the prizes.
    struct Growth {
        /// The share of their design by which the rows and the prizes grow alike.
        float shared = 0;
        /// The units by which each space under an opponent's row widens.
        float spread = 0;
        /// The share by which the rows grow further.
        float rows = 0;
        /// The share of their size by which the medals grow further, taking what a window taller than 9:16 adds.
        float prizes = 0;

        /// In units, all that it adds.
        float height() const;
    };

    void growRows(Growth growth);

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
    Growth growth_;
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

#pragma once

#include <vector>

#include "ui/shell/Screen.h"
#include "ui/shell/records/Islands.h"

namespace pellow {

class BM_ParticleEffectScript;
class Box;
class Image;
class IslandPlate;
class Text;
namespace kit {
class ExButton;
}

/// Brings the piece that a level has earned into colour, and shows the next island when that completes one.
class MetaVerseManager : public Screen<MetaVerseScreenData> {
public:
    void CleanUp() override { incomingData_.onPop = nullptr; }
    void OnBtnBack() override;
    /// Tells the opener that the screen is closing, without closing it.
    void onPop() { incomingData_.onPop(); }

    /// Announces the piece with a streak of light instead of the reveal. Nothing uses it at present.
    void OldImplementationInit();

private:
    /// An island with its heading and its plate.
    struct Area {
        Node* node = nullptr;
        /// The heading and the stars beside it.
        Node* headingRow = nullptr;
        Text* heading = nullptr;
        Image* island = nullptr;
        IslandPlate* plate = nullptr;
    };

    void build() override;
    Area buildArea(std::string name, std::string heading);
    void Init(const MetaVerseScreenData& data) override;

    void choosePiece();
    const MetaIslandsDef& islandDef() const { return incomingData_.islandsDefs.at(islandIndex_); }
    std::vector<Image*> SetupIsland(const Area& area, const MetaIslandsDef& island) const;
    void SetupNextIsland();
    void StartImgAnimation();
    void revealPiece();
    void PlayProgressBarAnimation(float startPoint, float destinationPoint, Seconds time);
    void onProgressBarFilled();

    void OnNextUnlockBtnClick();
    void showNextIsland();
    void OnNextBtnClick();
    void pushStageCompletion();
    void loadNextLevel();
    void finish();

    void ShowNewImage();
    void ShowFlashAnimation(Seconds duration);

    MetaVerseScreenData incomingData_;
    int islandIndex_ = 0;
    int pieceIndex_ = 0;
    bool hasNextIsland_ = false;
    std::vector<Image*> islandParts_;

    Box* bgImg_ = nullptr;
    Area mainArea_;
    Area newIslandUnlockedArea_;
    Node* stars_ = nullptr;
    BM_ParticleEffectScript* sparkleEffect_ = nullptr;
    kit::ExButton* nextBtn_ = nullptr;
    kit::ExButton* nextBtnUnlockLevel_ = nullptr;
};

}  // namespace pellow

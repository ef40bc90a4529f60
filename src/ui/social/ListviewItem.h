#pragma once

#include "ui/kit/Gauges.h"
#include "ui/social/ListViewItemDesc.h"

namespace pellow {

enum class RowTemplate {
    Player,     ///< A rank, a portrait with a flag, two texts, a medal and a score.
    Challenge,  ///< Two texts, and either three level buttons or one wide button.
};

/// One row of a ListViewManager or, on its own, the player's row beneath a ranking.
///
/// Its buttons are named "onLeftImageClick:KEY", "onRightBtnClick:KEY" and "onLevelBtnClick:KEY".
class ListviewItem : public Component {
public:
    static constexpr float Height = 150;

    explicit ListviewItem(RowTemplate rowTemplate = RowTemplate::Player) : template_(rowTemplate) {}

    /// Shows the description, clears the medal and starts loading the picture.
    void fill(const ListViewItemDesc& item);
    /// Shows the player's own name, career rank and picture, highlighted, with the medal of that rank.
    void fillOwnRank(int rank, std::string score);
    /// Loads the picture of `leftImage1Url`. The portrait stays as it is when there is none.
    void getImage();
    /// Ranks 1 to 3 have one.
    void showMedal(int rank);
    void applyTheme();

    /// Gets the button's label, or a level button's number, and the row's key.
    Callback<const std::string&, const std::string&> onRightBtnClick;
    /// Gets the row's key. While it is empty at a filling, the portrait is not a button.
    Callback<const std::string&> onLeftBtnClick;

    /// The row's position in its list.
    int indexNo = 0;
    std::string leftImage1Url;
    std::string hiddenField1;

    // The views; those that the template lacks are null.
    Box* backgroundImage = nullptr;
    Text* indexText = nullptr;
    kit::Avatar* leftImage = nullptr;
    Button* leftImageButton = nullptr;
    Icon* flagImage = nullptr;
    Text* leftText1 = nullptr;
    Text* leftText2 = nullptr;
    Image* rightImage = nullptr;
    Text* rightText1 = nullptr;
    kit::ExButton* rightButton = nullptr;
    Node* levelsContainer = nullptr;
    std::vector<kit::ExButton*> levelButtons;

private:
    void onCreate() override;
    void buildPortrait(Node& line);
    void buildButtons(Node& line);
    void fillPortrait(const ListViewItemDesc& item);
    void fillButtons(const ListViewItemDesc& item);
    void fillLevelButton(std::size_t index, const ListViewItemDesc& item);

    RowTemplate template_;
    /// It keeps its highlighted outline in any theme.
    bool isOwnRow_ = false;
    std::vector<Icon*> levelMarks_;
    /// Renewed for each picture, so that a reused row never shows its previous player.
    Owner pictureLoad_;
};

}  // namespace pellow

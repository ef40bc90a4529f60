#pragma once

#include "ui/designer/DesignerScreens.h"

namespace pellow {

class DropDown;
class Toast;

/// Asks which pack a design goes into, stores it there and goes on to sharing it. A pack is made only when a level is
/// saved into it.
class SaveLevel : public Screen<SaveLevelData> {
    void build() override;
    void Init(const SaveLevelData& data) override;
    void CleanUp() override { data_ = {}; }

    void loadPackNames();
    void showOptions(int selected);
    void onDropdownValueChanged(int index);
    void onNewNameSave(const std::string& newPackName);
    void onBtnSaveClick();
    /// The oldest of the player's packs with this title; none when the level is to make it.
    const DesignedLevelPack* packTitled(const std::string& title) const;
    Picture captureScreenShot();

    SaveLevelData data_;
    Node* panel_ = nullptr;
    Text* saveLevelMsg_ = nullptr;
    DropDown* packsDropdown_ = nullptr;
    Toast* toast_ = nullptr;
    std::vector<std::string> dropDownOptions_;
    /// The option chosen last, other than New.
    int chosen_ = 0;
    std::vector<DesignedLevelPack> userPacks_;
};

}  // namespace pellow

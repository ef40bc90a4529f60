#pragma once

#include "ui/designer/DesignerScreens.h"

namespace pellow {

class PickerWheel;

/// Asks for the size of a new level. It does not close on OK: whoever opened it does that.
class GridSelector : public Screen<GridSelectorData> {
    void build() override;
    PickerWheel& buildWheel(Node& row, std::string name, std::string caption);
    void Init(const GridSelectorData& data) override;
    void OnBtnBack() override;
    void CleanUp() override { data_ = {}; }

    static void checkNLoadFirstTimeDialog();
    void onSelection() const;
    void onBtnOkClick();

    GridSelectorData data_;
    PickerWheel* heightPicker_ = nullptr;
    PickerWheel* widthPicker_ = nullptr;
    bool pickerInitDone_ = false;
};

}  // namespace pellow

#include "ui/designer/GridSelector.h"

#include "platform/Prefs.h"
#include "puzzle/Design.h"
#include "ui/kit/Inputs.h"

namespace pellow {
namespace {

constexpr int MinSide = 3;
constexpr int MaxSide = Design::MaxSide;
constexpr int FirstSide = 5;
constexpr auto WelcomedKey = "FirstTimeOnLD";

}  // namespace

void GridSelector::build() {
    const kit::Page page = kit::page(node(), Texts::ldGridSelectorTitle);
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    designer::addHelpButton(page);

    // The choice keeps to the top, and its button stands at the foot of the page.
    Node& column = kit::areaColumn(page.body, 72);
    kit::label(column, Texts::ldGridSelectorMsg, kit::TextSize::Heading);
    Node& wheels =
        kit::row(kit::cardColumn(column).setWidth(kit::DialogWidth).add<KeepSize>().node(), 740, kit::Margin);
    heightPicker_ = &buildWheel(wheels, "Rows", Texts::ldRows);
    kit::icon(wheels.addChild("By").setSize({64, 64}), "close", 64, kit::QuietText).node().setY(-44);
    widthPicker_ = &buildWheel(wheels, "Columns", Texts::ldCols);
    kit::grow(column.addChild("Room"));
    kit::button(column, "onBtnOkClick", Texts::ok, kit::Green, [this] { onBtnOkClick(); })
        .node()
        .setWidth(kit::DialogWidth)
        .add<KeepSize>();

    after(0.3s, [this] { pickerInitDone_ = true; });
}

PickerWheel& GridSelector::buildWheel(Node& row, std::string name, std::string caption) {
    std::vector<std::string> sides;
    for (int side = MinSide; side <= MaxSide; ++side) {
        sides.push_back(std::to_string(side));
    }
    Node& column = kit::column(row).setWidth(300);
    kit::label(column, std::move(caption), kit::TextSize::Body, kit::QuietText);
    PickerWheel& wheel = kit::picker(column, std::move(name), sides, {300, 580});
    wheel.select(FirstSide - MinSide);
    wheel.onChanged.connect(*this, [this](int) { onSelection(); });
    return wheel;
}

void GridSelector::Init(const GridSelectorData& data) {
    data_ = data;
    checkNLoadFirstTimeDialog();
}

void GridSelector::checkNLoadFirstTimeDialog() {
    if (prefs().getInt(WelcomedKey) != Status::YES) {
        pushScreen(ScreenType::InfoDialogSmall, InfoData{.infoText = Texts::ldFirstTimeMsg});
        prefs().setInt(WelcomedKey, Status::YES);
    }
}

void GridSelector::onSelection() const {
    if (pickerInitDone_) {
        MusicController::playSfx("wheel_tick");
    }
}

void GridSelector::onBtnOkClick() {
    MusicController::playClickEffects();
    data_.onBtnOk(MinSide + heightPicker_->settled(), MinSide + widthPicker_->settled());
}

void GridSelector::OnBtnBack() {
    MusicController::playClickEffects();
    data_.onPop();
    close();
}

}  // namespace pellow

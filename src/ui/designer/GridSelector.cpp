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
constexpr float WheelWidth = 300;
/// A wheel's height until its card lays it out: it takes the card's height, and a taller window shows more sides.
constexpr float WheelHeight = 580;
constexpr float CaptionHeight = 64;

}  // namespace

void GridSelector::build() {
    const kit::Page page = kit::page(node(), Texts::ldGridSelectorTitle);
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    designer::addHelpButton(page);

    // The choice keeps to the top and its button stands at the foot of the page. The wheels' card takes the height
    // between them, so that a tall window shows more of each wheel rather than an empty band above the button.
    Node& column = kit::areaColumn(page.body, 72);
    kit::label(column, Texts::ldGridSelectorMsg, kit::TextSize::Heading);
    Node& card = kit::grow(kit::card(column).node().setWidth(kit::DialogWidth).add<KeepSize>().node());
    Node& wheels = card.addChild("Wheels").stretch(Insets::all(kit::Gap));
    wheels.add<Stack>(Axis::Horizontal, StackStyle{.spacing = kit::Margin, .fill = true});
    heightPicker_ = &buildWheel(wheels, "Rows", Texts::ldRows);
    // Level with the middle of the wheels, which stand below their captions.
    Node& by = wheels.addChild("By").setSize({64, 64}).add<KeepSize>().node();
    kit::icon(by, "close", 64, kit::QuietText).node().setY(-(CaptionHeight + kit::Gap) / 2);
    widthPicker_ = &buildWheel(wheels, "Columns", Texts::ldCols);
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
    Node& column = row.addChild("Wheel").setWidth(WheelWidth);
    column.add<Stack>(Axis::Vertical, StackStyle{.spacing = kit::Gap, .fill = true});
    kit::label(column, std::move(caption), kit::TextSize::Body, kit::QuietText).node().setHeight(CaptionHeight);
    PickerWheel& wheel = kit::picker(column, std::move(name), sides, {WheelWidth, WheelHeight});
    kit::grow(*wheel.node().parent());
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

/*
 * Lays out five tab cells over a bar and a plate, and shows the selection either at once or with
 * tweens. A tap only goes to the callback; the owner answers with one of the two selection
 * methods. Both cancel running tweens, record the index, hang the single label on the new icon and
 * bring the plate under it. Positions depend on the laid-out width, so the start and each resize
 * set the plate's width and apply the selection again.
 */
#include "ui/home/BottomBarAnim.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/scene/Engine.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

struct TabDef {
    const char* name;
    const char* icon;
    const char* label;
};

// The order must match the HomeTab indices, because icons, labels and taps are all found by
// position in this table.
constexpr TabDef Tabs[] = {{"tabProfile", "person", "PROFILE"},
                           {"tabSettings", "settings", "SETTING"},
                           {"tabHome", "home", "HOME"},
                           {"tabShop", "storefront", "SHOP"},
                           {"tabRank", "leaderboard", "Rank"}};
constexpr int TabCount = std::size(Tabs);

constexpr float yPos = 57;
constexpr float scaleFactor = 1.3F;
constexpr float BounceScale = 1.5F;
constexpr Seconds animTime = 0.2s;
constexpr float tabLabelY = -20;
constexpr float labelFontSizeMax = 36;
constexpr float labelFontSizeMin = 18;
constexpr Color labelOutlineColor = kit::Blue.edge;
constexpr float labelOutlineWidth = 1.8F;
constexpr Color unselectedColor = kit::QuietText;
constexpr Color selectedColor = kit::TextColor;

constexpr float IconSize = 80;
/// The raised plate of the first and the last tab keeps the kit's margin from the window's edges.
constexpr float SideMargin = kit::Margin;
constexpr Vec2 PlateSize{208, kit::TabBarHeight + kit::TabRise};
/// The bar and the plate go on this far below the window, so that no gap opens when the bar swings past its place.
constexpr float Overhang = 100;

void fadeColor(Icon& icon, Color to) {
    // The tween belongs to the icon's own node, so ResetAnimating cancels the fade together with
    // the icon's moves.
    tween(icon.node()).color(icon.color(), to, animTime, [&icon](Color color) { icon.setColor(color); });
}

}  // namespace

void BottomBarAnim::onCreate() {
    // The Touchable takes touches on the bar itself, so that they do not reach what lies behind
    // it.
    node().spawn<Box>("Strip", kit::CardColor).node().stretch({.bottom = -Overhang}).add<Touchable>();
    moveableBase_ = &node().addChild("Plate").place(Anchor::Bottom, {}, PlateSize).setTouchable(false);
    moveableBase_->spawn<Box>("Face", kit::Blue.face, kit::Corner).node().stretch({.bottom = -Overhang});

    Node& cells = node().addChild("Tabs").stretch({.left = SideMargin, .right = SideMargin});
    for (int index = 0; index < TabCount; ++index) {
        // Anchors are fractions of the row, so the cells follow a resize by themselves: index 2
        // spans 0.4 to 0.6.
        const float left = static_cast<float>(index) / TabCount;
        Node& cell = cells.addChild(Tabs[index].name).setAnchors({left, 0}, {left + 1.0F / TabCount, 1}).setInsets({});
        cell.add<Button>([this, index] { onTap_(index); });
        barIcons_.push_back(&kit::icon(cell, Tabs[index].icon, IconSize, unselectedColor));
    }
    selectedTabLabel_ = &kit::label(node());
    ApplyLabelStyle();
}

void BottomBarAnim::onResize() {
    SetBaseSize();
    // The cells have moved with the new width, so the plate must be put under its icon again. A
    // slide in progress is cut short, as its goal was computed for the old width.
    ApplyInstantEffect(selectedIndex_);
}

void BottomBarAnim::SetBaseSize() {
    const Vec2 screen = engine().viewport().screenSize();
    const double ratio = static_cast<double>(screen.y) / screen.x;
    // A 1536 x 2048 screen (1.33) asks for 310, 1080 x 1920 (1.78) for 230 and taller ones for
    // 208. The result is capped at one cell, so the plate cannot reach under a neighbouring tab.
    const float wanted = ratio <= 1.4 ? 310 : ratio <= 1.8 ? 230 : PlateSize.x;
    const float cell = (node().width() - 2 * SideMargin) / TabCount;
    moveableBase_->setWidth(std::min(wanted, cell));
}

void BottomBarAnim::ApplyLabelStyle() {
    selectedTabLabel_->setSize(labelFontSizeMax).setMinSize(labelFontSizeMin);
    selectedTabLabel_->setOutline(labelOutlineWidth, labelOutlineColor).node().setSize({130, 36}).setTouchable(false);
}

void BottomBarAnim::SetTabLabelText(int index) {
    selectedTabLabel_->setText(toUpper(Tabs[index].label));
    // As a child of the icon the label rises and scales with it. The anchor and offset refer to
    // the new parent, so they follow the change of parent.
    selectedTabLabel_->node()
        .setParent(barIcons_.at(index)->node())
        .setAnchor(Anchor::Bottom)
        .setOffset({0, tabLabelY});
}

void BottomBarAnim::ApplyInstantEffect(int index, const Callback<>& onComplete) {
    ResetAnimating();
    SetTabLabelText(index);
    // All icons are set, not only the two that change, since a cancelled tween leaves its icon
    // halfway.
    for (Icon* icon : barIcons_) {
        const bool selected = icon == barIcons_[index];
        icon->setColor(selected ? selectedColor : unselectedColor);
        icon->node().setY(selected ? SelectedY() : UnselectedY()).setScale(selected ? scaleFactor : 1);
    }
    moveableBase_->setX(xOf(index));
    selectedIndex_ = index;
    onComplete();
}

void BottomBarAnim::MoveToIndex(int index, Callback<> onComplete) {
    ResetAnimating();
    // The new index counts from the start of the slide, so a resize meanwhile settles on the new
    // tab.
    const int previous = std::exchange(selectedIndex_, index);
    SetTabLabelText(index);
    tween(*moveableBase_).moveXTo(xOf(index), animTime).onComplete(std::move(onComplete));
    // When the selected tab is chosen again, lowering it would fight with raising the same icon.
    if (previous != index) {
        lower(*barIcons_[previous]);
    }
    raise(*barIcons_[index]);
}

void BottomBarAnim::raise(Icon& icon) const {
    Node& shape = icon.node();
    tween(shape).moveYTo(SelectedY(), animTime);
    fadeColor(icon, selectedColor);
    // The icon overshoots to 1.5 in the first 0.1 s and settles at 1.3 in the second. Chaining
    // keeps the two tweens from driving the scale at once.
    tween(shape).scaleTo(BounceScale, animTime / 2).ease(Ease::OutQuad).onComplete([&shape] {
        tween(shape).scaleTo(scaleFactor, animTime / 2).ease(Ease::InQuad);
    });
}

void BottomBarAnim::lower(Icon& icon) const {
    tween(icon.node()).moveYTo(UnselectedY(), animTime);
    tween(icon.node()).scaleTo(1, animTime);
    fadeColor(icon, unselectedColor);
}

void BottomBarAnim::ResetAnimating() {
    cancelTweens(*moveableBase_);
    for (Icon* icon : barIcons_) {
        cancelTweens(icon->node());
    }
}

void BottomBarAnim::ApplyTallPhoneYOffset(float yOffset) {
    // Only the first positive offset counts. With 40, the selected icon stands at 97 and the
    // others at 40, and the plate grows by the same 40.
    if (yOffset <= 0 || tallPhoneYOffset_ > 0) {
        return;
    }
    tallPhoneYOffset_ = yOffset;
    moveableBase_->setHeight(PlateSize.y + yOffset);
    ApplyInstantEffect(selectedIndex_);
}

float BottomBarAnim::xOf(int index) const {
    // The icon sits inside a cell and the plate directly on this node, so their local x values
    // differ and the position has to go through world space.
    return node().toLocal(barIcons_[index]->node().worldPosition()).x;
}

float BottomBarAnim::SelectedY() const {
    return tallPhoneYOffset_ + yPos;
}

}  // namespace pellow

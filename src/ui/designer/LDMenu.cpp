#include "ui/designer/LDMenu.h"

namespace pellow {
namespace {

void loadFriendsHavingPacks(bool fromLocal) {
    pushScreen(ScreenType::FriendsHavingPacks, FriendsHavingPacksData{.fromLocalOnly = fromLocal});
}

void loadMyPacks() {
    pushScreen(ScreenType::MyPacks, MyPacksData{});
}

void loadMyLevels(const std::string& packId, bool fromLocal) {
    pushScreen(ScreenType::MyLevels, MyLevelsData{.myPackId = packId, .fromLocalOnly = fromLocal});
}

void onBtnFriendsPackClick() {
    MusicController::playClickEffects();
    loadFriendsHavingPacks(false);
}

void onBtnMyPacksClick() {
    MusicController::playClickEffects();
    loadMyPacks();
}

}  // namespace

void LDMenu::build() {
    const kit::Page page = kit::page(node(), Texts::ldMenuTitle);
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    designer::addHelpButton(page);

    // The picture's card takes what the buttons leave, and the picture grows with it, so that a tall window shows a
    // larger picture rather than an empty band between it and the buttons at the foot.
    Node& column = kit::areaColumn(page.body, 40);
    Node& stage = kit::grow(
        kit::card(column, kit::CardCorner).setOutline(kit::CardEdgeWidth, kit::CardEdge).node().setHeight(680));
    kit::picture(stage, "designer", 640).node().stretch(Insets::all(kit::Margin));
    kit::button(column, "onBtnDesignLevelClick", Texts::ldBtnDesignNewLevel, kit::Green, [this] {
        onBtnDesignLevelClick();
    }).setIcon("draw");
    kit::button(column, "onBtnFriendsPackClick", Texts::ldBtnFriendsPacks, kit::Violet, onBtnFriendsPackClick)
        .setIcon("group");
    kit::button(column, "onBtnMyPacksClick", Texts::ldBtnMyPacks, kit::Blue, onBtnMyPacksClick).setIcon("folder");
    for (int i = 0; i < column.childCount(); ++i) {
        column.child(i).setWidth(kit::DialogWidth).add<KeepSize>();
    }
}

void LDMenu::Init(const LDMenuData& data) {
    onPop_ = data.onPop;
    loadTargetScreen(data.targetScreen, data.packId, data.selectedFriendId);
}

void LDMenu::loadTargetScreen(int targetPanel, const std::string& packId, const std::string& friendId) {
    if (targetPanel == ScreenName::LDFriendsHavingPacks) {
        loadFriendsHavingPacks(false);
    } else if (targetPanel == ScreenName::LDFriendsPacks) {
        pushScreen(ScreenType::FriendsPacks, FriendsPacksData{friendId, {*this, [this] { onFriendsPackPop(); }}});
    } else if (targetPanel == ScreenName::LDMyPacks) {
        loadMyPacks();
    } else if (targetPanel == ScreenName::LDMyLevels) {
        loadMyPacks();
        loadMyLevels(packId, true);
    }
}

void LDMenu::onFriendsPackPop() {
    // The packs may be closing from inside an info dialog, which must be gone before the friends list can show one.
    after(0s, [] { loadFriendsHavingPacks(true); });
}

void LDMenu::onBtnDesignLevelClick() {
    MusicController::playClickEffects();
    designer::setPrevious(ScreenName::LDMenu);
    pop(true);
}

void LDMenu::OnBtnBack() {
    MusicController::playClickEffects();
    pop(false);
}

void LDMenu::pop(bool designNew) {
    onPop_(designNew);
    close();
}

}  // namespace pellow

#pragma once

#include "ui/designer/ListPage.h"

namespace pellow {

/// What the player's list of packs and list of levels have in common.
template <class Data>
class OwnList : public Screen<Data> {
protected:
    void buildPage(std::string title, ListRowLayout rows) {
        // Numbered as the player made them: "Level 10" comes after "Level 9".
        page_ = &this->node().template add<designer::ListPage>(
            std::move(title), rows, [this] { this->OnBtnBack(); }, ListViewZembra::Order::AsAdded);
        page_->addHeader({.leftImage = true, .leftText2 = true}, [this] { onMyImageClick(); });
        page_->addButton("onBtnNewLevelClick", Texts::newLevel, kit::Green, [this] { onBtnNewLevelClick(); });
    }

    /// Takes the place of an empty list, so that leaving it leaves the list too.
    void offerNewLevel(std::string title, std::string message) {
        pushScreen(ScreenType::ChoiceDialog,
                   ChoiceDialogData{.title = std::move(title),
                                    .message = std::move(message),
                                    .buttonTexts = {Texts::newLevel},
                                    .buttonColors = {ButtonColor::Green},
                                    .buttonCallbacks = {{*this, [this](bool) { onBtnNewLevelClick(); }}},
                                    .onPop = {*this, [this](bool) { this->close(); }}});
    }

    void showLeaderboard(std::string levelId, std::string packId, int type) {
        MusicController::playClickEffects();
        pushScreen(ScreenType::LDLeaderboard,
                   LDLeaderboardData{std::move(levelId), std::move(packId), type, onLeaderboardOrProfilePop()});
    }

    designer::ListPage* page_ = nullptr;
    bool waitingForResponse_ = false;

private:
    /// Makes this list the place that the grid and the game return to.
    virtual void markAsPrevious() = 0;

    void CleanUp() override { waitingForResponse_ = false; }

    void onBtnNewLevelClick() {
        MusicController::playClickEffects();
        markAsPrevious();
        designer::reloadOn(ScreenName::LDGridSelector);
    }

    void onMyImageClick() {
        MusicController::playClickEffects();
        designer::showProfile(designer::playerId(), onLeaderboardOrProfilePop());
    }

    Callback<> onLeaderboardOrProfilePop() {
        return {*this, [currentUserId = designer::playerId()] { designer::reloadUnlessPlayerIs(currentUserId); }};
    }
};

/// The player's own packs.
class MyPacks : public OwnList<MyPacksData> {
public:
    void publishPackCallBack(int status);

private:
    void build() override;
    void Init(const MyPacksData&) override { loadMyPacks(); }
    void markAsPrevious() override { designer::setPrevious(ScreenName::LDMyPacks); }

    void loadMyPacks();
    void populateLVMyPacks(const std::vector<DesignedLevelPack>& myPacks);
    void populateMyInfo();
    void showNoPackError() { offerNewLevel(Texts::myPacksTitle, Texts::mpNoPackMsg); }
    void onLVMyPacksBtnViewClick(int index);
    void onLVMyPacksBtnLeaderboardClick(int index);
};

/// The levels of one of the player's own packs.
class MyLevels : public OwnList<MyLevelsData> {
public:
    void getMyLevelsFromCloudCallback();

private:
    void build() override;
    void Init(const MyLevelsData& data) override;
    void markAsPrevious() override;

    void loadMyPackLevels();
    void loadMyPackLevelsFromLocal();
    /// Says so when the pack is empty.
    bool readLevels();
    void populateLVMyLevels();
    void showNoLevelError() { offerNewLevel(Texts::noLevelTitle, Texts::mpNoLevelsMsg); }
    void onLVMyLevelsBtnPlayClick(int index);
    void onLVMyLevelsBtnLBClick(int index);

    std::string myPackId_;
};

}  // namespace pellow

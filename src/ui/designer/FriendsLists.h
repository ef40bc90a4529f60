#pragma once

#include "ui/designer/ListPage.h"

namespace pellow {

/// What the two lists of other players' packs have in common: the page, and the way back, which tells the opener.
template <class Data>
class FriendsList : public Screen<Data> {
protected:
    void OnBtnBack() override {
        MusicController::playClickEffects();
        pop();
    }
    void CleanUp() override { onPop_ = {}; }

    /// Closes the list; an answer still awaited is then ignored.
    void pop() {
        waitingForResponse_ = false;
        onPop_();
        this->close();
    }

    designer::ListPage* page_ = nullptr;
    Callback<> onPop_;
    bool waitingForResponse_ = false;
};

/// The other players who have published packs. It closes together with its loader or its message.
class FriendsHavingPacks : public FriendsList<FriendsHavingPacksData> {
public:
    void getFriendsListCallback();

private:
    void build() override;
    void Init(const FriendsHavingPacksData& data) override;

    void loadFriendsHavingPacks();
    void loadFriendsFromLocal();
    void populateLVFriendsList(const std::vector<LevelDesignerFriends>& friendsList);
    void onLVFriendsBtnViewClick(int index);
    void onLVFriendsImageClick(int index) const { designer::showProfile(page_->idAt(index)); }
};

/// The packs of one other player, which are played in the level browser.
class FriendsPacks : public FriendsList<FriendsPacksData> {
public:
    void getPacksLevelsCallBack();

private:
    void build() override;
    void Init(const FriendsPacksData& data) override;

    void loadFriendsPacks();
    void populateLVFriendsPacks(const std::vector<DesignedLevelPack>& friendPacksList);
    void populateCreatorInfo(const DesignedLevelPack& pack);
    void onLVFriendsPacksBtnPlayClick(int index);
    void onLVFriendsPacksBtnLBClick(int index);
    void onCreatorImageClick() const { designer::showProfile(creatorId_); }

    std::string creatorId_;
    std::string selectedPackId_;
};

}  // namespace pellow

#pragma once

#include "ui/designer/ListPage.h"

namespace pellow {

/// The other players who have published packs. It closes together with its loader or its message.
class FriendsHavingPacks : public Screen<FriendsHavingPacksData> {
public:
    void getFriendsListCallback();

private:
    void build() override;
    void Init(const FriendsHavingPacksData& data) override;
    void OnBtnBack() override;
    void CleanUp() override { onPop_ = {}; }

    void pop();
    void loadFriendsHavingPacks();
    void loadFriendsFromLocal();
    void populateLVFriendsList(const std::vector<LevelDesignerFriends>& friendsList);
    void onLVFriendsBtnViewClick(int index);
    void onLVFriendsImageClick(int index) const { designer::showProfile(page_->idAt(index)); }

    designer::ListPage* page_ = nullptr;
    Callback<> onPop_;
    bool waitingForResponse_ = false;
};

/// The packs of one other player, which are played in the level browser.
class FriendsPacks : public Screen<FriendsPacksData> {
public:
    void getPacksLevelsCallBack();

private:
    void build() override;
    void Init(const FriendsPacksData& data) override;
    void OnBtnBack() override;
    void CleanUp() override { onPop_ = {}; }

    void pop();
    void loadFriendsPacks();
    void populateLVFriendsPacks(const std::vector<DesignedLevelPack>& friendPacksList);
    void populateCreatorInfo(const DesignedLevelPack& pack);
    void onLVFriendsPacksBtnPlayClick(int index);
    void onLVFriendsPacksBtnLBClick(int index);
    void onCreatorImageClick() const { designer::showProfile(creatorId_); }

    designer::ListPage* page_ = nullptr;
    Callback<> onPop_;
    std::string creatorId_;
    std::string selectedPackId_;
    bool waitingForResponse_ = false;
};

}  // namespace pellow

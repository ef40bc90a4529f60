#pragma once

#include <optional>
#include <vector>

#include "model/Delegates.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

class Particles;
class ShopUIComponents;

/// Sells hints and time freezes for coins, and gives coins for a video.
class ShopManager : public Screen<NewShopManagerData> {
public:
    enum class ErrorType { NoInternet, NoDataInShop, ShopLoadFail };

    void OnBtnBack() override;
    /// Closing the message closes the shop.
    void showError(ErrorType type);

private:
    void build() override;
    /// A chest of prizes that fills the height the offers leave.
    void buildShowcase(Node& column);
    Node& buildHolding(Node& parent, std::string_view picture, std::string caption, int UserProfile::*count);
    /// Keeps the offers to a phone's width and gives the height they leave to the showcase, or centres them.
    void fitToWindow();
    void onResize() override { fitToWindow(); }
    void setColorList();
    void Init(const NewShopManagerData& data) override;
    void CleanUp() override;
    void pop();

    void loadShop();
    Routine PopulateShopAfterFrame(std::vector<IAPProductDef> rows);
    /// The rows to show, or nothing when the saved game refuses them, which the player is then told.
    std::optional<std::vector<IAPProductDef>> readRows(StatusCallBackDelegate refreshed = {});
    /// Says that the saved game refused the shop's items; closing the message closes the shop.
    void tellNotStored();
    void getInAppProductListCallBack(int status);
    void populateLVShop(const std::vector<IAPProductDef>& rows);
    void ShowShopLoader(Callback<bool> onPop);
    void HideShopLoader();
    void onLoaderPopAtStart();
    void onCallbackErrorDialogPop();

    void onListViewBtnClick(const IAPProductDef& row);
    void watchVideo(const std::string& productId);
    void onVideoAdPop(int coinsBefore);
    void showPowerUpAddAnim(Node& icon);

    Node* body_ = nullptr;
    Node* backBtn_ = nullptr;
    Node* column_ = nullptr;
    bool fromHome_ = false;
    Node* showcase_ = nullptr;
    Node* rays_ = nullptr;
    Node* chest_ = nullptr;
    std::vector<Node*> sparkles_;
    Node* listContent_ = nullptr;
    Node* hintRect_ = nullptr;
    Node* timeFreezeRect_ = nullptr;
    kit::CoinCounter* userCoins_ = nullptr;
    Particles* effects_ = nullptr;
    std::vector<ShopUIComponents*> itemsList_;
    std::vector<Color> colorsList_;

    Callback<bool> onPop_;
    RoutineHandle delayedFill_;
    bool waitingForResponse_ = false;
    bool shopLoaderActive_ = false;
    bool hasShopPopulatedOnce_ = false;
    bool isVideoWatched_ = false;
};

}  // namespace pellow

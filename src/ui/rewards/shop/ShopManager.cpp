#include "ui/rewards/shop/ShopManager.h"

#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "services/economy/Shop.h"
#include "ui/kit/CoinFlight.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/shop/ShopUIComponents.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

constexpr Seconds BalanceDelay = 0.4s;

/// A kind of row keeps its colour wherever it stands in the list.
std::size_t colorIndexFor(int rowType) {
    return rowType == Shop::HintRow ? 1 : rowType == Shop::VideoRow ? 2 : rowType == Shop::TimeFreezeRow ? 3 : 0;
}

}  // namespace

// ---- The look

void ShopManager::build() {
    const kit::Page page = kit::page(node(), "Shop");
    body_ = &page.body;
    backBtn_ = &kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); }).node();
    userCoins_ = &kit::coinCounter(page.header.node());

    Node& column = kit::scrollColumn(page.body, kit::Margin);
    Node& holdings = kit::row(column, 300);
    hintRect_ = &buildHolding(holdings, "bulb", "Your hints");
    timeFreezeRect_ = &buildHolding(holdings, "freeze", "Your time freezes");
    listContent_ = &kit::column(column);
    effects_ = &rewards::effectsLayer(node());
    setColorList();
}

Node& ShopManager::buildHolding(Node& parent, std::string_view picture, std::string caption) {
    Node& tile = kit::grow(kit::well(parent).setOutline(4, kit::CardColor).node().setHeight(parent.height()));
    kit::label(tile, std::move(caption), kit::TextSize::Small, kit::QuietText).node().dockBottom(56, 32, kit::Gap);
    return rewards::heldItem(tile, picture, 150).setY(36);
}

void ShopManager::setColorList() {
    for (const auto* hex : {"#c9254c", "#9160b8", "#2ec695", "#3699dd", "#ff5d19", "#f7b100", "#7e8c8d", "#33a172",
                            "#13249a", "#8B4513"}) {
        colorsList_.push_back(rewards::getHexColor(hex));
    }
}

// ---- Opening and closing

void ShopManager::Init(const NewShopManagerData& data) {
    backBtn_->setActive(!data.isFromHome);
    body_->stretch({.top = kit::HeaderHeight, .bottom = data.isFromHome ? kit::TabBarHeight : 0});
    onPop_ = data.onPop;
    isVideoWatched_ = false;
    AppManager::instance().currentScene(SceneTypes::SHOP);
    EventBusManager::subscribe(EvtType::VideoAdLoaded, whileOpen(), [this] { loadShop(); });
    updateTopUi();
    loadShop();
    globals().blockInterstitialAds = true;
}

void ShopManager::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

void ShopManager::pop() {
    globals().blockInterstitialAds = false;
    HideShopLoader();
    onPop_(isVideoWatched_);
    close();
}

void ShopManager::CleanUp() {
    onPop_ = {};
    waitingForResponse_ = false;
    HideShopLoader();
    effects_->clear();
}

// ---- The list

void ShopManager::loadShop() {
    if (!isOpen()) {
        return;
    }
    delayedFill_.stop();
    auto rows = AppManager::instance().getInAppProductListFromLocal(
        {whileOpen(), [this](int) { getInAppProductListCallBack(); }});
    if (rows.empty()) {
        ShowShopLoader({*this, [this](bool) { onLoaderPopAtStart(); }});
        waitingForResponse_ = true;
    } else if (hasShopPopulatedOnce_) {
        populateLVShop(rows);
    } else {
        ShowShopLoader({});
        delayedFill_ = startRoutine(whileOpen(), PopulateShopAfterFrame(std::move(rows)));
    }
}

Routine ShopManager::PopulateShopAfterFrame(std::vector<IAPProductDef> rows) {
    co_await nextFrame();
    populateLVShop(rows);
}

void ShopManager::getInAppProductListCallBack() {
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    const auto rows = AppManager::instance().getInAppProductListFromLocal();
    if (rows.empty()) {
        showError(ErrorType::NoDataInShop);
    } else {
        populateLVShop(rows);
    }
}

void ShopManager::populateLVShop(const std::vector<IAPProductDef>& rows) {
    globals().blockInterstitialAds = true;
    while (itemsList_.size() < rows.size()) {
        itemsList_.push_back(&listContent_->spawn<ShopUIComponents>("item" + std::to_string(itemsList_.size())));
    }
    for (std::size_t i = 0; i < itemsList_.size(); ++i) {
        itemsList_[i]->node().setActive(i < rows.size());
        if (i < rows.size()) {
            itemsList_[i]->show(rows[i], colorsList_[colorIndexFor(rows[i].type)],
                                [this, row = rows[i]] { onListViewBtnClick(row); });
        }
    }
    updateTopUi();
    hasShopPopulatedOnce_ = true;
    HideShopLoader();
}

void ShopManager::updateTopUi() {
    const UserProfile& profile = *globals().userProfile;
    userCoins_->setCoins(profile.coins);
    rewards::setNotificationImages(*hintRect_, profile.remainingHints);
    rewards::setNotificationImages(*timeFreezeRect_, profile.remainingPauses);
}

void ShopManager::ShowShopLoader(Callback<bool> onPop) {
    if (!std::exchange(shopLoaderActive_, true)) {
        pushScreen(ScreenType::Loader, LoaderData{std::move(onPop)});
    }
}

void ShopManager::HideShopLoader() {
    if (std::exchange(shopLoaderActive_, false)) {
        popScreen(ScreenType::Loader);
    }
}

void ShopManager::onLoaderPopAtStart() {
    waitingForResponse_ = false;
    pop();
}

void ShopManager::showError(ErrorType type) {
    ToogleFooter(false);
    if (type == ErrorType::NoInternet) {
        return;
    }
    const bool isEmpty = type == ErrorType::NoDataInShop;
    pushScreen(ScreenType::InfoDialog,
               InfoData{.infoText = isEmpty ? "Currently, No Items are available for sale." : Texts::noInternetMsg,
                        .textAlignment = Align::LowerCenter,
                        .onPop = {*this, [this](bool) { onCallbackErrorDialogPop(); }}});
}

void ShopManager::onCallbackErrorDialogPop() {
    ToogleFooter(true);
    popScreen(ScreenType::InfoDialog);
    pop();
}

// ---- Buying

void ShopManager::onListViewBtnClick(const IAPProductDef& row) {
    MusicController::playClickEffects();
    globals().blockInterstitialAds = true;
    if (row.type == Shop::VideoRow) {
        watchVideo(row.productId);
    } else if (Shop::buy(row.type)) {
        showPowerUpAddAnim(row.type == Shop::HintRow ? *hintRect_ : *timeFreezeRect_);
    } else if (Shop::costOf(row.type)) {
        // As a tab of Home the shop has no back button, so the tab bar must always come back.
        ToogleFooter(false);
        pushScreen(
            ScreenType::InfoDialogSmall,
            InfoData{"Coins", "Not enough coins", Align::MiddleCenter, {*this, [](bool) { ToogleFooter(true); }}});
    }
}

void ShopManager::watchVideo(const std::string& productId) {
    ToogleFooter(false);
    for (ShopUIComponents* item : itemsList_) {
        if (item->productId() == productId) {
            item->node().setActive(false);
        }
    }
    const auto onPop = [this, coins = globals().userProfile->coins](bool) { onVideoAdPop(coins); };
    pushScreen(ScreenType::VideoAd,
               VideoAdData{.onPop = {*this, onPop}, .rewardType = RewardTypes::VIDEOAD, .placement = "Shop"});
}

void ShopManager::onVideoAdPop(int coinsBefore) {
    ToogleFooter(true);
    isVideoWatched_ = true;
    globals().blockInterstitialAds = true;
    updateTopUi();
    loadShop();
    if (const int won = globals().userProfile->coins - coinsBefore; won > 0) {
        kit::flyCoins(*effects_, node(), *userCoins_, won, {*this, MusicController::playCoinsSfx});
    }
}

void ShopManager::showPowerUpAddAnim(Node& icon) {
    rewards::bounce(icon);
    rewards::celebrate(*effects_, icon);
    after(BalanceDelay, [this] { updateTopUi(); });
}

}  // namespace pellow

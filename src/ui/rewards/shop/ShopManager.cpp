/*
 * Builds the shop page, fills its list of offers and carries out what a click on an offer asks
 * for. `loadShop` is the centre: it runs on opening, when a video ad has loaded and after a video,
 * and it either fills the list through `populateLVShop` or puts up a loader until
 * `getInAppProductListCallBack` answers. Two flags, `waitingForResponse_` and `shopLoaderActive_`,
 * keep late answers and repeated loader calls from taking effect twice. Each fill ends in
 * `fitToWindow`, which shares out the height that the offers leave.
 */
#include "ui/rewards/shop/ShopManager.h"

#include "base/Log.h"
#include "model/Constants.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/economy/Shop.h"
#include "ui/kit/CoinFlight.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/shop/ShopUIComponents.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Ads.h"

namespace pellow {
namespace {

/// The offers keep to the width of a phone's column in a wider window.
constexpr float ColumnWidth = 1080;
/// The showcase above the offers takes the height that they leave, within these bounds; with less it is left out
/// and the few offers share what they leave above and below them.
constexpr float LeastShowcase = 240;
constexpr float MostShowcase = 920;

/// A kind of row keeps its colour wherever it stands in the list.
std::size_t colorIndexFor(int rowType) {
    // An index into `colorsList_`, so the first four colours there are the ones in use; a type not
    // named here takes the first.
    return rowType == Shop::HintRow ? 1 : rowType == Shop::VideoRow ? 2 : rowType == Shop::TimeFreezeRow ? 3 : 0;
}

}  // namespace

// ---- The look

void ShopManager::build() {
    const kit::Page page = kit::page(node(), "Shop");
    body_ = &page.body;
    backBtn_ = &kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); }).node();
    userCoins_ = &kit::coinCounter(page.header.node());

    column_ = &kit::scrollColumn(page.body, kit::Margin);
    Node& column = *column_;
    buildShowcase(column);
    Node& holdings = kit::row(column, 300).setName("Holdings");
    hintRect_ = &buildHolding(holdings, "bulb", "Your hints", &UserProfile::remainingHints);
    timeFreezeRect_ = &buildHolding(holdings, "freeze", "Your time freezes", &UserProfile::remainingPauses);
    // The offers have a column of their own within the page's column, so that `fitToWindow` can
    // space them apart from the larger parts.
    listContent_ = &kit::column(column);
    effects_ = &rewards::effectsLayer(node());
    setColorList();
}

void ShopManager::buildShowcase(Node& column) {
    Box& card = kit::card(column, kit::CardCorner);
    card.setGradient(kit::CardColor, kit::WellColor).setOutline(4, kit::CardEdge);
    showcase_ = &card.node().setName("Showcase");
    // The sizes given here are only a start, as `fitToWindow` sets them to the showcase's height.
    // The chest's share of 0.7 is repeated there, so change both together.
    rays_ = &kit::picture(*showcase_, "rays", MostShowcase).setColor(kit::Gold.face).setAlpha(0.3F).node();
    chest_ = &kit::picture(*showcase_, "chest_open", MostShowcase * 0.7F).node();
    for (int i = 0; i < 2; ++i) {
        sparkles_.push_back(&kit::picture(*showcase_, "sparkle", 90).node());
    }
}

// Works out the layout from the start on each call: it restores the plain spacing, measures the
// column without the showcase, and then gives the spare height to the showcase or to the gaps. It
// does nothing until `build` has made the column.
void ShopManager::fitToWindow() {
    if (!column_) {
        return;
    }
    Node& view = column_->getInParents<ScrollView>()->node();
    // The body's stretch may just have changed, as in `Init`, so it is laid out before the view's
    // size is read.
    body_->layoutNow();
    const Vec2 room = view.size();
    // A window 1600 wide gives 260 plus a margin on each side, and one of 1080 or less gives just
    // the margin.
    const float side = std::max(kit::Margin, (room.x - ColumnWidth) / 2 + kit::Margin);
    auto& stack = *column_->get<Stack>();
    StackStyle style = stack.style();
    // The padding and spacing are set back to their plain values first. An earlier call may have
    // widened them, and the widening would otherwise add up with each call.
    style.padding = {.left = side, .top = kit::Margin, .right = side, .bottom = kit::Margin};
    style.spacing = kit::Margin;
    stack.setStyle(style);
    auto& offers = *listContent_->get<Stack>();
    StackStyle offerStyle = offers.style();
    offerStyle.spacing = kit::Gap;
    offers.setStyle(offerStyle);
    // Hidden while measuring, so that the column's height covers only the other parts.
    showcase_->setActive(false);
    column_->layoutNow();
    // Under Home's tab bar, the plate of the shop's own tab stands above the bar and takes that much of the room.
    const float spare = room.y - column_->height() - (fromHome_ ? kit::TabRise : 0);
    // Showing the showcase adds one more gap to the column, so a spacing is taken off first.
    const float showcase = std::min(spare - style.spacing, MostShowcase);
    const auto gapsIn = [](const Node& parent) {
        // One gap fewer than there are active children, and never below zero: three active parts
        // have two gaps, and an empty list has none.
        return std::max<std::ptrdiff_t>(
            std::ranges::count_if(parent.children(), [](const auto& part) { return part->active(); }) - 1, 0);
    };
    if (showcase >= LeastShowcase) {
        showcase_->setActive(true).setHeight(showcase);
        rays_->setSize({showcase, showcase});
        chest_->setSize(Vec2{showcase, showcase} * 0.7F);
        for (std::size_t i = 0; i < sparkles_.size(); ++i) {
            const float side = i == 0 ? -1.0F : 1.0F;
            // The first sparkle goes to the left and the other to the right. In a showcase of 400
            // they are 60 across and stand at (-200, 80) and (200, 80).
            sparkles_[i]->setSize(Vec2{showcase, showcase} * 0.15F).setPosition(Vec2{side * 0.5F, 0.2F} * showcase);
        }
        // What the largest showcase leaves, on a phone taller than 9:20, widens the gaps between the parts by up to a
        // margin, as a page's gaps widen, rather than lie under the offers.
        const float left = spare - style.spacing - showcase;
        // Counted after the showcase is made active, so that its own gap is included. With 40 left
        // over and two gaps, each grows by 20, provided the margin is at least that.
        const auto gaps = gapsIn(*column_);
        if (left > 0 && gaps > 0) {
            style.spacing += std::min(left / static_cast<float>(gaps), kit::Margin);
            stack.setStyle(style);
        }
    } else {
        // With no room for the showcase, the gaps between the parts and between the offers widen by up to a margin, as
        // a page's gaps widen, and only what they leave is shared above and below them.
        const auto gaps = static_cast<float>(gapsIn(*column_) + gapsIn(*listContent_));
        // The spare height is negative when the offers are taller than the view; nothing is
        // widened then.
        const float left = std::max(spare, 0.0F);
        const float widen = gaps > 0 ? std::min(left / gaps, kit::Margin) : 0;
        style.spacing += widen;
        offerStyle.spacing += widen;
        // Half of what remains goes above, and the other half is left below by itself. With 300
        // spare, four gaps and a margin of 40, the gaps take 160 and the top padding grows by 70.
        style.padding.top += (left - widen * gaps) / 2;
        stack.setStyle(style);
        offers.setStyle(offerStyle);
    }
}

// Takes its height from the parent, which must have been given one already. `count` points to the
// profile's member to be shown, and the node returned is the one that a purchase later bounces.
Node& ShopManager::buildHolding(Node& parent, std::string_view picture, std::string caption, int UserProfile::*count) {
    Node& tile = kit::grow(kit::well(parent).setOutline(4, kit::CardColor).node().setHeight(parent.height()));
    kit::label(tile, std::move(caption), kit::TextSize::Small, kit::QuietText).node().dockBottom(56, 32, kit::Gap);
    return rewards::heldItem(tile, picture, 150, count).setY(36);
}

// Adds to the list without clearing it, so it should run once, and before the first
// `populateLVShop`. At least four colours must stay, as `colorIndexFor` returns up to 3.
void ShopManager::setColorList() {
    for (const auto* hex : {"#c9254c", "#9160b8", "#2ec695", "#3699dd", "#ff5d19", "#f7b100", "#7e8c8d", "#33a172",
                            "#13249a", "#8B4513"}) {
        colorsList_.push_back(rewards::getHexColor(hex));
    }
}

// ---- Opening and closing

void ShopManager::Init(const NewShopManagerData& data) {
    // `fromHome_` and the body's stretch are set before `loadShop`, because a fill fits the page
    // at once and reads both.
    fromHome_ = data.isFromHome;
    backBtn_->setActive(!data.isFromHome);
    body_->stretch({.top = kit::HeaderHeight, .bottom = data.isFromHome ? kit::TabBarHeight : 0});
    onPop_ = data.onPop;
    isVideoWatched_ = false;
    AppManager::instance().currentScene(SceneTypes::SHOP);
    EventBusManager::subscribe(EvtType::VideoAdLoaded, whileOpen(), [this] { loadShop(); });
    loadShop();
    AdsManager::screenUp();
    // Needed even after `loadShop`, which returns without fitting the page when it shows a loader
    // or cannot read the rows.
    fitToWindow();
}

void ShopManager::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

void ShopManager::pop() {
    AdsManager::playerBack();
    HideShopLoader();
    onPop_(isVideoWatched_);
    close();
}

void ShopManager::CleanUp() {
    onPop_ = {};
    // With this cleared, an answer that comes after closing is ignored by
    // `getInAppProductListCallBack`.
    waitingForResponse_ = false;
    HideShopLoader();
    effects_->clear();
}

// ---- The list

void ShopManager::loadShop() {
    if (!isOpen()) {
        return;
    }
    // A fill still waiting for its frame holds rows read earlier, and would overwrite the ones
    // about to be read.
    delayedFill_.stop();
    auto rows = readRows({whileOpen(), [this](int status) { getInAppProductListCallBack(status); }});
    if (!rows) {
        return;
    }
    // No rows yet: the loader stays until the callback passed to `readRows` answers, and closing
    // the loader closes the shop too.
    if (rows->empty()) {
        ShowShopLoader({*this, [this](bool) { onLoaderPopAtStart(); }});
        waitingForResponse_ = true;
    } else if (hasShopPopulatedOnce_) {
        populateLVShop(*rows);
    } else {
        // On the first fill the loader goes up and a frame passes before the rows are spawned, so
        // that it can be seen during that work.
        ShowShopLoader({});
        delayedFill_ = startRoutine(whileOpen(), PopulateShopAfterFrame(std::move(*rows)));
    }
}

// Tells two failures apart: an empty list means that there are no rows, while `nullopt` means that
// the read threw and the player has already been told, so callers simply return.
std::optional<std::vector<IAPProductDef>> ShopManager::readRows(StatusCallBackDelegate refreshed) {
    try {
        return AppManager::instance().getInAppProductListFromLocal(std::move(refreshed));
    } catch (const std::exception& error) {
        logError("The shop cannot be opened: {}", error.what());
        tellNotStored();
        return std::nullopt;
    }
}

void ShopManager::tellNotStored() {
    // Not the empty shop: the saved game would not give or keep its items.
    ToogleFooter(false);
    tellNotOpened("the shop", {*this, [this](bool) { onCallbackErrorDialogPop(); }});
}

// The rows are taken by value, because the routine outlives the locals of `loadShop` that they
// came from.
Routine ShopManager::PopulateShopAfterFrame(std::vector<IAPProductDef> rows) {
    co_await nextFrame();
    populateLVShop(rows);
}

void ShopManager::getInAppProductListCallBack(int status) {
    // Only an answer that is being waited for counts, and taking it clears the flag, so a second
    // one does nothing.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    // Read without a callback this time, so that a list still empty ends in a message and not in
    // another wait.
    const auto rows = readRows();
    if (!rows) {
        return;
    }
    if (rows->empty() && status == Constants::NotStored) {
        tellNotStored();
    } else if (rows->empty()) {
        showError(ErrorType::NoDataInShop);
    } else {
        populateLVShop(*rows);
    }
}

// Row components are reused and never removed. After five offers, a list of three leaves the last
// two inactive, ready for a longer list later.
void ShopManager::populateLVShop(const std::vector<IAPProductDef>& rows) {
    AdsManager::screenUp();
    while (itemsList_.size() < rows.size()) {
        itemsList_.push_back(&listContent_->spawn<ShopUIComponents>("item" + std::to_string(itemsList_.size())));
    }
    for (std::size_t i = 0; i < itemsList_.size(); ++i) {
        // This also brings back a row that `watchVideo` has hidden, if its place in the list is
        // still filled.
        itemsList_[i]->node().setActive(i < rows.size());
        if (i < rows.size()) {
            // The click handler keeps its own copy of the row, as `rows` may be gone by the time
            // of the click.
            itemsList_[i]->show(rows[i], colorsList_[colorIndexFor(rows[i].type)],
                                [this, row = rows[i]] { onListViewBtnClick(row); });
        }
    }
    hasShopPopulatedOnce_ = true;
    HideShopLoader();
    // Comes after the rows are switched on or off, since the spare height depends on how many are
    // active.
    fitToWindow();
}

// At most one loader is pushed at a time. A call while it is up does nothing, and the `onPop`
// given with it is dropped.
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
    // The player has stopped waiting, so a later answer must not fill the list or open a dialog.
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
    AdsManager::screenUp();
    if (row.type == Shop::VideoRow) {
        watchVideo(row.productId);
    } else if (Shop::buy(row.type)) {
        // `Shop::buy` has made the purchase when it returns true, so only the effect on the
        // matching holding is left to play.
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
    // The offer is hidden as soon as it is taken. `onVideoAdPop` loads the list again, which
    // decides whether it returns.
    for (ShopUIComponents* item : itemsList_) {
        if (item->productId() == productId) {
            item->node().setActive(false);
        }
    }
    // The balance is captured now, before the ad can add to it. With 120 before and 170 on return,
    // 50 coins fly.
    const auto onPop = [this, coins = globals().userProfile->coins](bool) { onVideoAdPop(coins); };
    pushScreen(ScreenType::VideoAd,
               VideoAdData{.onPop = {*this, onPop}, .rewardType = RewardTypes::VIDEOAD, .placement = "Shop"});
}

void ShopManager::onVideoAdPop(int coinsBefore) {
    ToogleFooter(true);
    // Remembered until the shop closes, when `pop` passes it on to the caller.
    isVideoWatched_ = true;
    AdsManager::screenUp();
    loadShop();
    // When the balance has not grown, no coins fly, though the video still counts as watched.
    if (const int won = globals().userProfile->coins - coinsBefore; won > 0) {
        kit::flyCoins(*effects_, node(), *userCoins_, won, {*this, MusicController::playCoinsSfx});
    }
}

void ShopManager::showPowerUpAddAnim(Node& icon) {
    rewards::bounce(icon);
    rewards::celebrate(*effects_, icon);
}

}  // namespace pellow

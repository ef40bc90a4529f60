/*
 * Builds a shop row once in onCreate and fills it in show, which may run again for another
 * product: each call sets the pictures, texts, tone and action anew, so nothing stays from the
 * product before. show reaches the widgets through pointers that onCreate sets, so it must run
 * after it.
 */
#include "ui/rewards/shop/ShopUIComponents.h"

#include "model/records/Rewards.h"
#include "services/economy/Shop.h"

namespace pellow {
namespace {

constexpr float Height = 280;
constexpr float TileSize = Height - 2 * kit::Gap;
// The gaps cancel out: TileSize + 2 * Gap is Height, so the text starts at 280 + 12 = 292 and ends
// at 292 + 330 = 622, whatever Gap is.
constexpr float TextLeft = TileSize + 2 * kit::Gap + 12;
constexpr float TextWidth = 330;

std::string_view pictureFor(int rowType) {
    switch (rowType) {
        case Shop::HintRow:
            return "bulb";
        case Shop::TimeFreezeRow:
            return "freeze";
        case Shop::VideoRow:
            return "coins_medium";
        default:
            return "coins_small";
    }
}

}  // namespace

void ShopUIComponents::onCreate() {
    backgroundImage_ = &node().setHeight(Height).add<Box>(kit::CardColor, kit::Corner);
    tile_ = &node().spawn<Box>("Tile", kit::WellColor, kit::Corner - 12);
    Node& tile = tile_->node().place(Anchor::Left, {kit::Gap, 0}, {TileSize, TileSize});
    kit::picture(tile, "rays", TileSize).setAlpha(0.55F);
    midImage_ = &kit::picture(tile, "coin", TileSize * 0.72F);

    const auto line = [this](float size, Color color, float y) {
        Text& text = kit::label(node(), "", size, color, Align::MiddleLeft);
        text.node().setWidth(TextWidth).place(Anchor::Left, {TextLeft, y});
        return &text;
    };
    name_ = line(kit::TextSize::Body, kit::TextColor, 38);
    leftText1_ = line(kit::TextSize::Heading, kit::Gold.face, -36);

    button_ = &kit::button(node(), "", "", kit::Green, {}).setTextSize(kit::TextSize::Body);
    button_->node().place(Anchor::Right, {-kit::Gap - 8, 0}, {310, 140});
    leftBannerText_ = &kit::label(node(), "", kit::TextSize::Small, kit::Gold.face);
    leftBannerText_->node().place(Anchor::TopRight, {-kit::Gap - 8, -14}, {310, 52});
}

void ShopUIComponents::show(const IAPProductDef& product, Color tileColor, kit::Action onClick) {
    const bool isVideo = product.type == Shop::VideoRow;
    const bool costsCoins = Shop::costOf(product.type).has_value();
    productId_ = product.productId;
    backgroundImage_->setOutline(isVideo ? 6 : 0, kit::Gold.face);
    tile_->setGradient(tileColor, kit::Tone::of(tileColor).edge);
    midImage_->setPicture(pictureFor(product.type));
    leftBannerText_->setText(product.tag);
    name_->setText(product.name);
    // A row paid for in coins reads "x 1" whatever qty holds; the others give their qty, so 500
    // reads "500 COINS".
    leftText1_->setText(costsCoins ? "x 1" : std::to_string(product.qty) + " COINS");

    // The price goes to the words or to the coin display, and the other one is emptied, so a row
    // that changes from one kind to the other keeps no old price.
    button_->setTone(isVideo ? kit::Blue : kit::Green)
        .setText(isVideo      ? "WATCH AD"
                 : costsCoins ? ""
                              : product.price)
        .setCoins(costsCoins ? product.price : "")
        .setAction(std::move(onClick));
    button_->node().setName("onListViewBtnClick:" + product.productId);
}

}  // namespace pellow

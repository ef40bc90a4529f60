#pragma once

#include "ui/kit/Kit.h"

namespace pellow {

struct IAPProductDef;

/// One row of the shop: a picture on a coloured tile, what it is, and the button that gets it.
class ShopUIComponents : public Component {
public:
    void show(const IAPProductDef& product, Color tileColor, kit::Action onClick);
    const std::string& productId() const { return productId_; }

private:
    void onCreate() override;

    Box* backgroundImage_ = nullptr;
    Box* tile_ = nullptr;
    Image* midImage_ = nullptr;
    Text* leftBannerText_ = nullptr;
    Text* name_ = nullptr;
    Text* leftText1_ = nullptr;
    kit::ExButton* button_ = nullptr;
    std::string productId_;
};

}  // namespace pellow

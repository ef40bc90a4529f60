#pragma once

#include <fmt/format.h>

#include "ui/kit/Kit.h"
#include "ui/rewards/cards/CardsCollectionManager.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

/// One card of the gallery at full size.
class CardShowScreen : public Screen<CardShowScreenData> {
public:
    void OnBtnBack() override {
        MusicController::playClickEffects();
        onPop_();
        close();
    }

private:
    /// The most that the framed card takes: the dialog's width.
    static constexpr Vec2 LargestPicture{760, 1100};
    static constexpr float Border = 10;

    void build() override {
        const kit::Dialog frame = kit::dialog(node(), "Card", kit::Gold);
        title_ = &frame.title;
        // The card lies in a gold frame, as it does in the gallery.
        mount_ = &kit::well(frame.body, kit::Corner + Border).setOutline(Border, kit::Gold.face).node();
        mount_->setName("Mount").add<KeepSize>();
        imageCard_ = &mount_->spawn<Image>("imageCard").setFit(ImageFit::Cover).setRadius(kit::Corner);
        imageCard_->node().stretch(Insets::all(Border));
        place_ = &kit::label(frame.body, "", kit::TextSize::Small, kit::QuietText);
        kit::closeButton(frame, "OnBtnBack", [this] { OnBtnBack(); });
    }

    void Init(const CardShowScreenData& data) override {
        onPop_ = data.onPop;
        title_->setText(data.number > 0 ? fmt::format("Card {}", data.number) : "Card");
        place_->setText(data.number > 0 ? fmt::format("{} of {}", data.number, CardsCollectionManager::TotalCards)
                                        : "");
        place_->node().setActive(data.number > 0);
        const Vec2 size = data.sprite ? data.sprite.size() : LargestPicture;
        // As large as the dialog allows with the frame's borders around it, keeping the card's own shape.
        const Vec2 borders{2 * Border, 2 * Border};
        const Vec2 room = LargestPicture - borders;
        const float scale = std::min(room.x / size.x, room.y / size.y);
        imageCard_->setPicture(data.sprite);
        mount_->setSize(size * scale + borders);
        cancelTweens(node());
        tween(node().setScale(0)).scaleTo(1, 0.5s).delay(0.3s);
    }

    void CleanUp() override { onPop_ = {}; }

    Text* title_ = nullptr;
    Node* mount_ = nullptr;
    Image* imageCard_ = nullptr;
    Text* place_ = nullptr;
    Callback<> onPop_;
};

}  // namespace pellow

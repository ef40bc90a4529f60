#pragma once

#include "ui/kit/Kit.h"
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
    static constexpr Vec2 LargestPicture{760, 1300};

    void build() override {
        const kit::Dialog frame = kit::dialog(node(), "");
        imageCard_ = &frame.body.spawn<Image>("imageCard").setRadius(kit::Corner);
        kit::closeButton(frame, "OnBtnBack", [this] { OnBtnBack(); });
    }

    void Init(const CardShowScreenData& data) override {
        onPop_ = data.onPop;
        const Vec2 size = data.sprite ? data.sprite.size() : LargestPicture;
        imageCard_->setPicture(data.sprite)
            .node()
            .setHeight(std::min(LargestPicture.x * size.y / size.x, LargestPicture.y));
        cancelTweens(node());
        tween(node().setScale(0)).scaleTo(1, 0.5s).delay(0.3s);
    }

    void CleanUp() override { onPop_ = {}; }

    Image* imageCard_ = nullptr;
    Callback<> onPop_;
};

}  // namespace pellow

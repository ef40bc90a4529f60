#pragma once

#include "engine/widgets/Drawing.h"
#include "platform/local/Presenter.h"
#include "ui/kit/Kit.h"

namespace pellow {

/// A full-screen ad: a little board that solves itself and, for a rewarded video, the time that is left.
class StandInAd : public Component {
public:
    StandInAd(platform::Presenter::FullScreenAd ad, kit::Action close) : ad_(std::move(ad)), close_(std::move(close)) {}

    /// Fills a node with the strip that stands in for a banner.
    static void buildBanner(Node& banner);

private:
    void onCreate() override;
    void update() override;
    Seconds shownFor() const;

    platform::Presenter::FullScreenAd ad_;
    kit::Action close_;
    Seconds openedAt_{};
    Drawing* board_ = nullptr;
    kit::ProgressBar* progress_ = nullptr;
    Text* status_ = nullptr;
    kit::ExButton* closeButton_ = nullptr;
};

}  // namespace pellow

#pragma once

#include "engine/scene/Node.h"
#include "platform/local/Presenter.h"

namespace pellow {

/// Draws what the local services show in the place of a phone's ads, sign-in pages, share sheet and system questions.
/// It all lies in front of every scene and keeps real time, since the game may stand still behind it.
class StandIns final : public platform::Presenter {
public:
    /// Registers itself with the local platform.
    StandIns();

    void setBannerVisible(bool visible) override;
    void showAd(const FullScreenAd& ad, Callback<> closed) override;
    void chooseAccount(const std::string& provider, const std::vector<std::string>& names,
                       Callback<std::optional<std::string>> chosen) override;
    void showShareSheet(const platform::SharedItem& item) override;
    void ask(const Question& question, Callback<bool> answered) override;
    void toast(const std::string& text) override;

private:
    Node& layer_;
    /// Weak, because the ads are still told to hide it while the game shuts down.
    Weak<Node> banner_;
    Weak<Node> toast_;
};

}  // namespace pellow

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Time.h"
#include "platform/Ads.h"
#include "platform/Sharing.h"

namespace pellow::platform {

/// Draws what, on a phone, the system or an outside service would put over the game. The user interface registers one
/// with `LocalPlatform::setPresenter`. What it shows lies above every screen, outlasts a change of scene, and takes all
/// input, the back key included.
///
/// Without a presenter the services act for an agreeable player: ads are watched to their end, questions are answered
/// with yes, and the account named by the setting "signIn.name" is chosen.
class Presenter : public Owner {
public:
    struct FullScreenAd {
        AdFormat format = AdFormat::Interstitial;
        std::string placement;
        /// How long it must stay open to earn its reward; zero when there is none. The service keeps the time.
        Seconds length{};
        bool muted = false;
    };

    struct Question {
        std::string title;
        std::string text;
        std::string yes;
        /// Empty when there is only one button.
        std::string no;
    };

    virtual ~Presenter() = default;

    virtual void setBannerVisible(bool visible) = 0;
    /// Shows the ad until the player closes it.
    virtual void showAd(const FullScreenAd& ad, Callback<> closed) = 0;
    /// Offers the accounts of a provider ("Facebook", "Apple", "Google") by name, and a field to name a new one.
    /// Answers with the name, or with nothing when the player backs out.
    virtual void chooseAccount(const std::string& provider, const std::vector<std::string>& names,
                               Callback<std::optional<std::string>> chosen) = 0;
    /// Tells where `item.file` has been saved, and offers `item.text` for the clipboard.
    virtual void showShareSheet(const SharedItem& item) = 0;
    /// The back key answers false.
    virtual void ask(const Question& question, Callback<bool> answered) = 0;
    virtual void toast(const std::string& text) = 0;
};

}  // namespace pellow::platform

#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace pellow {

/// Sends the player from a screen to a web page, a mail or one of the maker's social pages.
class OutsideLinks : public Component {
public:
    enum class AppType { Fb = 10, Instagram = 20, Twitter = 30, None = 40 };

    /// Opens the address once the button's click has been heard.
    void openSoon(std::string url);

    // Each tries the network's own app first, and its web page if the game is still in front a second later.
    void OpenFacebookPage();
    void OpenInstagramPage();
    void OpenTwitterPage();

    /// The game's page in this device's store.
    static std::string storePageUrl();
    /// A mail to the support. Its subject is the topic, the version, the player's id and the platform's code.
    static std::string supportMailUrl(std::string_view topic = "User feedback on Pellow",
                                      std::string_view body = "Pellow team,");
    static std::string myEscapeURL(std::string_view url);
    static int getCurrentPlatformCode();

private:
    void onPause(bool paused) override;
    void onFocus(bool focused) override { onPause(!focused); }
    Routine openSocialPage(AppType app, std::string appLink, std::string webPage);

    AppType currentApp_ = AppType::None;
    /// The apps that the game was left for since their link was tapped.
    std::set<AppType> leftFor_;
};

}  // namespace pellow

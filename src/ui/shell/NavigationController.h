#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellow {

/// Slides a scene's panels in and out by their names, under a banner that shows the title: the navigation of the
/// scenes that do without the screen stack. A loader panel's spinner turns only while the panel is in.
///
/// The banner's pivot is its top edge, and its heights are those of a 9:16 canvas.
class NavigationController : public Owner {
public:
    static constexpr Seconds exitTime = 0.25s;
    static constexpr Seconds enteryTime = 1s;
    static constexpr float BannerShownY = 960;

    /// The first call shows the panel at once; later ones navigate to it.
    void overlayPanelToNavigate(const std::string& panelName, const std::string& topBannerTitle);
    /// The current panel leaves to the side, and then this one rises from below.
    void navigateTo(const std::string& panelName, const std::string& titleText, float topBannerPos = BannerShownY);
    /// This panel comes in from the side, and then the current one leaves.
    void navigateFromSide(const std::string& panelName, const std::string& titleText);

    /// These two leave the current panel and the banner as they are.
    void BringOnTop(const std::string& panelName, Seconds time = enteryTime, float yPos = 0);
    void RemoveFromTop(const std::string& panelName, Seconds time = exitTime);

    Weak<Node> topBanner;
    std::string currentPanelName;
    std::string lastPanelName;
    std::string currentTitleText;
    std::string lastTitleText;

private:
    void advanceTo(const std::string& panelName, const std::string& titleText);
    void bringInCurrentPanel();
    void sendOutLastPanel();
    void raiseBanner();
    void showTitle();

    float topBannerFinalPosition_ = 0;
    bool firstPanel_ = true;
};

}  // namespace pellow

#pragma once

#include <string>

#include "ui/kit/Gauges.h"

namespace pellow {

class Drawing;
class GameUIManager;
class Particles;

/// What the HUD looks like: the banner above the board, the strip of buttons below it and the effects of a win, in the
/// colours of the theme in force. Its buttons call the GameUIManager.
class HudView : public Component {
public:
    explicit HudView(GameUIManager& hud) : hud_(hud) {}

    Node& topBanner() const { return *topBanner_; }
    Node& bottomStrip() const { return *bottomStrip_; }
    Button& resetBtn() const { return *resetBtn_; }
    Button& topPanelBtnHints() const { return *topPanelBtnHints_; }
    Button& skipLevelBtn() const { return *skipLevelBtn_; }
    Button& topPanelBtnVideoAd() const { return *topPanelBtnVideoAd_; }
    /// Each takes every touch while it is active: the first until the board stands, the second after the win.
    Node& blockingPanel() const { return *blockingPanel_; }
    Node& gameFreezePanel() const { return *gameFreezePanel_; }

    void showLevelNo(const std::string& text) { levelText_->setText(text); }
    void showTime(const std::string& text) { timeText_->setText(text); }
    void showCosts(int hintCost, int levelSkipCost);
    void showVideoReward(int coins);
    /// The share of the wait that is left; 0 hides the overlay.
    void showHintCoolDown(float fillAmount);

    void playWinParticles();
    /// The win's particles go on beneath the screens that opened over the board, where nobody can follow every frame.
    void coverWinParticles();
    void showFireworks(bool enable);
    void slideAway();
    void applyBlueTheme();
    void fitBars();

    /// Where the coin counter stands in a banner, for a dialog that repeats it.
    static void placeCoins(Node& counter);

private:
    /// The hint button shows the hints held while there are any, and its price in coins otherwise.
    void showHeldHints(int hints);
    void onCreate() override;

    void buildTopBanner();
    void buildBottomStrip();
    Text& addPrice(Button& button);
    void applyTheme();
    void paint(Color background, Color banner, Color bannerText);
    Routine launchFireworks(Particles* sky);

    GameUIManager& hud_;
    Node* topBanner_ = nullptr;
    Box* topBannerImage_ = nullptr;
    Text* levelText_ = nullptr;
    Text* timeText_ = nullptr;
    kit::CoinCounter* coins_ = nullptr;
    std::vector<Icon*> bannerIcons_;

    Node* bottomStrip_ = nullptr;
    kit::ExButton* resetBtn_ = nullptr;
    kit::ExButton* topPanelBtnHints_ = nullptr;
    kit::ExButton* skipLevelBtn_ = nullptr;
    kit::ExButton* topPanelBtnVideoAd_ = nullptr;
    Text* hintCostText_ = nullptr;
    kit::Badge* hintsBadge_ = nullptr;
    Text* levelSkipCostText_ = nullptr;
    Text* videoRewardText_ = nullptr;
    Drawing* btnHintDisable_ = nullptr;
    float hintBtnFillAmount_ = 0;

    Node* blockingPanel_ = nullptr;
    Node* gameFreezePanel_ = nullptr;
    Weak<Node> fireworks_;
    Weak<Particles> winParticles_;
};

}  // namespace pellow

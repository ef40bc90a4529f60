#pragma once

#include <vector>

#include "ui/completion/Actions.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Completion.h"

namespace pellow {

class Box;
class CoinPayout;
class MultiplierDial;
class Particles;
class Text;
class ViewSolutionManager;
namespace kit {
class ExButton;
}

/// What the screens after a solved level share: the level and its time, and the choice between a few coins for going on
/// and a multiple of them for a video. Each showing pays once.
class LevelRewardScreen : public Screen<LevelCompletionData> {
public:
    void CleanUp() override;

protected:
    /// Where a screen adds parts of its own.
    struct Slots {
        /// Covers the screen.
        Node& layer;
        /// The card's column; the time is its first child.
        Node& body;
        Node& actions;
        /// The strip of the coin counter, over the HUD's banner, which a tall window lowers: a corner button here stays
        /// level with the coins.
        Node& coinStrip;
    };

    /// Fills the screen and starts its reveal.
    void show(const LevelCompletionData& data, int minuteDigits, bool skipInactive);
    /// Makes a part pop in after the others.
    void addToReveal(Node& element) { revealElements_.push_back(&element); }
    /// The guard of the buttons that pay or leave: true for the first press only.
    bool takeClick();
    /// Lets the player use the screen again.
    void releaseClick();
    /// Pays the coins that the level's end has booked for going on, unless this showing has paid.
    void payForLevel();
    void shareForHints();
    /// Fits the card to the screen, at the height that it has now.
    void setDialogSize();

    LevelCompletionData incomingData_;

private:
    virtual void buildExtras(const Slots& slots) = 0;
    virtual void onRevealed() {}
    /// The coins are stored and about to fly.
    virtual void onPaid() {}
    /// The coins have been counted; it is time to move on.
    virtual void onCounted() = 0;
    virtual void onBtnOptionalShareClick() = 0;

    void build() final;
    Node& buildCard();
    void buildButtons(Node& body);
    void onResize() override { setDialogSize(); }
    void lateUpdate() override;
    /// How far from the window's top the card may begin: below the coins' strip.
    float stripFoot() const;
    /// Hands the card the height that a tall window has to spare.
    void giveRoom(float spare);
    Routine reveal(bool skipInactive);
    void showMultiplier(int multiplier);
    void setTouches(bool allowed);

    void onBtnNextLevel();
    void onBtnVideoAdClick();
    void OnVideoAdPop(bool giveReward);
    /// Answers the coins paid.
    int pay(int multiplier);
    void collect(int multiplier, const Node& from);
    void OnFirstParticleFinished();

    Box* fadeImage_ = nullptr;
    Node* layer_ = nullptr;
    Node* coinStrip_ = nullptr;
    /// The foot of the coins' strip when the card was last fitted.
    float fittedTop_ = 0;
    Node* dialogPanel_ = nullptr;
    Text* levelNoText_ = nullptr;
    Text* levelTimeText_ = nullptr;
    Node* cardBody_ = nullptr;
    /// Holds the dial in its middle.
    Node* dialStage_ = nullptr;
    MultiplierDial* dial_ = nullptr;
    kit::ExButton* btnVideoAd_ = nullptr;
    kit::ExButton* btnNext_ = nullptr;
    Particles* confetti_ = nullptr;
    CoinPayout* payout_ = nullptr;
    ViewSolutionManager* viewSolutionManager_ = nullptr;
    std::vector<Node*> revealElements_;
    completion::ShareForHints shareForHints_;

    int multiplier_ = 1;
    bool isclicked_ = false;
    bool isPaid_ = false;
};

}  // namespace pellow

#pragma once

#include <string>
#include <vector>

#include "ui/completion/StageCompletionClaim.h"
#include "ui/completion/StageLayout.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Completion.h"

namespace pellow {

class Box;
class CoinPayout;
class Image;
class Particles;
class Text;
namespace kit {
class ExButton;
}

/// Celebrates a finished stage of thirty levels and pays its reward, doubled for a video. Then the next level loads.
class StageCompletion : public IScreen {
public:
    using Record = StageCompletionData;

    void Init(const std::any& data) override;
    void CleanUp() override;
    /// Claims the plain reward: the screen cannot be left without it.
    void OnBtnBack() override { onBtnContinue(); }
    void onBtnContinue() { OnBtnClaim(); }

private:
    void build() override;
    Node& buildPrize(Node& body);
    void buildActions(Node& footer);
    void onResize() override { ApplySafeArea(); }
    void onDisable() override { StopAnimations(); }
    void lateUpdate() override;
    void ApplySafeArea();

    void showStage(int levelNo);
    void showReward();
    Routine reveal();
    Routine watchVideoAvailability();
    void SetInteraction(bool enabled);
    void StopAnimations();
    bool isIdle() const { return ready_ && !claim_.InProgress(); }

    void OnBtnClaim();
    void OnBtnClaimDouble();
    void onVideoResult(bool success);
    void GrantReward(int multiplier);
    Routine WaitForCoins();
    void OnFirstParticleFinished();

    void onBtnLeaderBoard() const;
    void onBtnReview() const;
    void onBtnShareClick() const;

    Box* dialogBackground_ = nullptr;
    Text* stageText_ = nullptr;
    Text* stageTimeText_ = nullptr;
    Text* rewardMsgText_ = nullptr;
    Node* prizeGroup_ = nullptr;
    Node* cardBody_ = nullptr;
    Image* chest_ = nullptr;
    kit::ExButton* claimButton_ = nullptr;
    kit::ExButton* doubleClaimButton_ = nullptr;
    Particles* confetti_ = nullptr;
    CoinPayout* payout_ = nullptr;
    std::vector<Node*> revealElements_;
    StageLayout layout_;

    Callback<> onPop_;
    /// The level that leaving starts.
    std::optional<LevelChoice> next_;
    std::string stageId_;
    std::string rewardSource_;
    StageCompletionClaim claim_;
    bool ready_ = false;
    /// How far down the coin counter reached when the card was last laid.
    float laidReach_ = 0;
    bool countingCoins_ = false;
    /// Owns the routines and timers of one showing.
    Owner session_;
    /// Owns the answer to the latest video.
    Owner videoRequest_;
};

}  // namespace pellow

#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

class ColorRaceService;
class Image;
class LeagueTrack;
class Particles;
class Text;
class Touchable;
struct ClaimResult;
namespace kit {
class CoinCounter;
}

/// Reveals a paid place step by step. A tap anywhere then claims it, and the coins fly to the balance.
class ColorRaceResultPopUp : public Component {
public:
    void Play();

    /// The prize has been paid and the popup has faded out.
    Signal<const ClaimResult&> Finished;

private:
    void onCreate() override;
    void onDisable() override;

    void buildHero(Node& column);
    void bind(ColorRaceService& race);
    void setHeroScale(float scale);
    void setDetailsAlpha(float alpha);
    void showBalance(double coins);
    Routine reveal(int league, bool promotes);
    void OnTap();
    /// Counts the claimed coins up from the balance `before` the claim, and fades out.
    Routine claim(int before, ClaimResult result);
    void flyCoins();
    Routine countUp(int before, int awarded);

    Node* backdrop_ = nullptr;
    /// The blocks that grow in together, and those that fade in after them.
    std::vector<Node*> heroes_;
    std::vector<Node*> revealGroups_;
    Image* prize_ = nullptr;
    Node* rewardRoot_ = nullptr;
    Text* rewardLabel_ = nullptr;
    LeagueTrack* track_ = nullptr;
    Text* promotionLabel_ = nullptr;
    Node* tapGroup_ = nullptr;
    Touchable* tapCatcher_ = nullptr;
    kit::CoinCounter* balance_ = nullptr;
    Particles* particles_ = nullptr;
    int landed_ = 0;
};

}  // namespace pellow

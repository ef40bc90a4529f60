/*
 * Builds and fills one row of the achievements list. The widgets are made once with empty texts,
 * and each call of show then overwrites what depends on the achievement, which lets the screen use
 * a row again for another one. The last step of show picks one of four states, locked, in
 * progress, claimable or claimed, and that state decides which widgets are visible.
 */
#include "ui/rewards/achievements/AchComponentManager.h"

#include <array>

#include "model/Codes.h"
#include "model/records/Rewards.h"

namespace pellow {
namespace {

constexpr float Height = 250;
constexpr float TextLeft = 200;
constexpr float SideWidth = 250;
// Keeps the texts clear of the column on the right that holds the reward and the button, with a
// gap on either side of it.
constexpr float TextRight = SideWidth + 2 * kit::Gap;

/// By the type's tens.
constexpr std::array AchvSpriteList{"",       "extension",          "flag",         "cloud_done", "event",
                                    "redeem", "volunteer_activism", "emoji_events", "schedule",   "timeline"};

std::string iconFor(int type) {
    const int index = type / 10;
    // Type 35 gives index 3, "cloud_done". Types 0 to 9, and those that fall outside the list,
    // give an empty name.
    return index >= 0 && index < std::ssize(AchvSpriteList) ? AchvSpriteList[index] : "";
}

/// "I." to "XX.", and plain numbers from there on.
std::string positionLabel(int number) {
    constexpr std::array Units{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // 14 becomes one X, then "IV" and a dot: "XIV.". 20 becomes "XX." because Units[0] is empty,
    // and 21 becomes "21".
    return number <= 20 ? std::string(number / 10, 'X') + Units[number % 10] + "." : std::to_string(number);
}

}  // namespace

void AchComponentManager::onCreate() {
    backgroundImage_ = &node().setHeight(Height).add<Box>(kit::CardColor, kit::Corner);
    Node& disc = node().spawn<Box>("Disc", Color::Black.withAlpha(0.25F), Box::Round).node();
    leftImage_ = &kit::icon(disc.place(Anchor::Left, {32, 22}, {140, 140}), "", 84);
    index_ = &kit::label(node(), "", kit::TextSize::Caption);
    index_->node().place(Anchor::BottomLeft, {32, 24}, {140, 44});

    const auto line = [this](float size, float top, float bottom) {
        Text& text = kit::label(node(), "", size, kit::TextColor, Align::MiddleLeft);
        text.node().stretch({TextLeft, top, TextRight, bottom});
        return &text;
    };
    title_ = line(kit::TextSize::Body, 24, 160);
    achvDesc_ = &line(34, 88, 80)->setWrap();
    percentageBar_ = &kit::progressBar(node(), {0, 32}, Color::White);
    // The extra 110 on the right leaves space for the percentage, which is a child of the bar and
    // so is shown and hidden with it.
    percentageBar_->node().stretch({TextLeft, 182, TextRight + 110, 36});
    compPerc_ = &kit::label(percentageBar_->node(), "", 34, kit::TextColor, Align::MiddleLeft);
    compPerc_->node().place(Anchor::Right, {116, 0}, {100, 48});

    Node& prize = kit::row(node(), 70, 8).place(Anchor::TopRight, {-kit::Gap, -26}, {SideWidth, 70});
    rewardPicture_ = &kit::picture(prize, "bulb", 60).node();
    reward_ = &kit::word(prize, "", kit::TextSize::Small, kit::TextColor, SideWidth);
    btnClaim_ = &kit::button(node(), "", "", kit::Green, {}).setTextSize(kit::TextSize::Small);
    btnClaim_->node().place(Anchor::BottomRight, {-kit::Gap, kit::Gap}, {SideWidth, kit::Target});
    claimedMedal_ = &kit::picture(node(), "medal_gold", 130).node().setAnchor(Anchor::BottomRight);
    claimedMedal_->setOffset({-kit::Gap - SideWidth / 2, 86});
}

void AchComponentManager::show(const Achievement& achv, int position, Color color, kit::Action onClaim) {
    // A row that was just claimed may still be fading out; without this the old tween would go on
    // lowering the opacity that is set next.
    cancelTweens(node());
    node().setName("Achv" + std::to_string(position + 1)).setAlpha(1).setActive(true);
    color_ = color;
    backgroundImage_->setGradient(color, kit::Tone::of(color).edge);
    percentageBar_->node().get<Box>()->setColor(lerp(color, Color::Black, 0.55F));
    leftImage_->setIcon(iconFor(achv.type));
    index_->setText(positionLabel(position + 1));
    title_->setText(achv.title);
    achvDesc_->setText(achv.desc);
    btnClaim_->setAction(std::move(onClaim));
    btnClaim().setName("onBtnClaimClick:" + std::to_string(achv.id));
    showState(achv);
}

// Exactly one of the four flags is true. A lock outranks the other fields, and isClaimed takes
// whatever the first three leave over, so a new state must be tested before it or it will show as
// claimed.
void AchComponentManager::showState(const Achievement& achv) {
    const bool isLocked = achv.isLocked == Status::YES;
    const bool isInProgress = achv.isLocked == Status::NO && achv.isCompleted == Status::NO;
    const bool isClaimable = !isLocked && achv.isCompleted == Status::YES && achv.isAvailed == Status::NO;
    const bool isClaimed = !isLocked && !isInProgress && !isClaimable;

    // Progress is kept in percent: 45 fills the bar to 0.45 and reads "45%".
    percentageBar_->setValue(static_cast<float>(achv.progress) / 100).node().setActive(isInProgress);
    compPerc_->setText(std::to_string(achv.progress) + "%");
    reward_->setText(isClaimed ? "Completed" : std::to_string(achv.reward) + (achv.reward > 1 ? " Hints" : " Hint"));
    rewardPicture_->setActive(!isClaimed);
    claimedMedal_->setActive(isClaimed);
    btnClaim_->setText(isLocked ? "Locked" : isInProgress ? "Inprogress" : "Claim");
    // Only a claimable row has a button that can be pressed; in the locked and in-progress states
    // the button serves as a dimmed label.
    btnClaim_->setTone(isClaimable ? kit::Gold : kit::Tone::of(Color::Black.withAlpha(0.5F)))
        .setInteractable(isClaimable);
    btnClaim_->face().setAlpha(isClaimable ? 1 : 0.7F);
    btnClaim().setActive(!isClaimed);
}

}  // namespace pellow

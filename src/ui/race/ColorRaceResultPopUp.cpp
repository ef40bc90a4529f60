/*
 * Plays the win sequence as coroutines over nodes that onCreate builds once. Play resets the
 * popup, binds it to the race service and starts reveal, which enables the tap catcher as its last
 * step. OnTap claims the reward and hands the result to claim, which counts the coins up, fades
 * everything out and emits Finished. The tap catcher's interactable state is what keeps these
 * phases in order.
 */
#include "ui/race/ColorRaceResultPopUp.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "colorrace/ColorRaceService.h"
#include "engine/widgets/Particles.h"
#include "services/MusicController.h"
#include "ui/race/LeagueTrack.h"
#include "ui/race/Parts.h"
#include "ui/race/Timing.h"
#include "ui/shell/SceneParts.h"

namespace pellow {
namespace {

constexpr Seconds BackdropFade = 0.4s;
constexpr Seconds HeroGrow = 0.4s;
constexpr Seconds RevealFade = 0.25s;
constexpr Seconds BarFill = 0.6s;
constexpr Seconds TickDelay = 0.1s;
constexpr Seconds TapFade = 0.25s;
constexpr Seconds FadeOut = 0.35s;
constexpr int FlyingCoins = 14;
constexpr float CountUpTimeout = 8;

constexpr float ChestSize = 440;
constexpr float MostChest = 640;
constexpr Color RaysColor = kit::Gold.face.withAlpha(0.55F);

const std::vector<Color> ConfettiColors{kit::Green.face, kit::Blue.face, kit::Violet.face, kit::Red.face,
                                        kit::Gold.face};

/// Empty when the result leads nowhere.
std::string promotionText(ColorRaceService& race) {
    if (!race.PendingPromotion()) {
        return "";
    }
    // With no league after the current one, the pending promotion ends the event, and the text
    // depends on whether a free replay is on offer.
    if (const ColorRaceLeagueDef* next = race.LeagueAt(race.LeagueIndex() + 1)) {
        const Color color = next->accentColor;
        return fmt::format("You promoted to <color=#{:02X}{:02X}{:02X}>{}</color>!", color.r, color.g, color.b,
                           next->displayName);
    }
    return race.EventWindowOpen() && race.Config().freePurpleReplays ? "Event complete! Play again for free." : "";
}

}  // namespace

// The prize takes the height that the parts leave, so that they keep together under the balance and the hint to tap
// stands at the foot, as a page's parts do.
void ColorRaceResultPopUp::onCreate() {
    backdrop_ = &raceui::resultBackdrop(node());
    Node& column =
        kit::areaColumn(node().addChild("Page").stretch(), kit::Margin,
                        {.left = kit::Margin, .top = kit::HeaderHeight, .right = kit::Margin, .bottom = kit::Margin});
    buildHero(column);
    track_ = &column.addChild("Track").add<LeagueTrack>();
    track_->node().add<KeepSize>();
    promotionLabel_ = &kit::label(column, "", kit::TextSize::Heading).setRich();
    balance_ = &kit::coinCounter(node());
    revealGroups_ = {&track_->node(), &promotionLabel_->node(), &balance_->node()};

    tapGroup_ = &kit::label(column, "Tap to claim", kit::TextSize::Body, kit::QuietText).node();
    particles_ = &node().addChild("Particles").stretch().add<Particles>();
    tapCatcher_ = &node().addChild("OnTap").stretch().add<Touchable>();
    tapCatcher_->onClick.connect(*this, [this] { OnTap(); });
}

void ColorRaceResultPopUp::buildHero(Node& column) {
    Node& congratulations = kit::label(column, "Congratulations!", kit::TextSize::Hero, kit::Gold.face).node();
    prize_ = &raceui::resultStage(column, "chest_open", ChestSize, MostChest, RaysColor);
    rewardRoot_ = &kit::row(column, 130).setName("Reward");
    rewardLabel_ = &kit::coinAmount(*rewardRoot_, "", kit::TextSize::Hero);
    // The prize joins the heroes as the parent of its picture, so whatever else stands in that
    // parent scales along with it.
    heroes_ = {&congratulations, &prize_->node().parent()->setName("Prize"), rewardRoot_};
}

// Play calls this too, as a reset: an earlier reveal or claim must not go on animating the same
// nodes, and no tap may claim before the new reveal has ended.
void ColorRaceResultPopUp::onDisable() {
    stopRoutines();
    tapCatcher_->setInteractable(false);
}

void ColorRaceResultPopUp::Play() {
    if (ColorRaceService* race = ColorRaceService::find()) {
        onDisable();
        bind(*race);
        start(reveal(race->LeagueIndex(), race->PendingPromotion()));
    }
}

void ColorRaceResultPopUp::bind(ColorRaceService& race) {
    const int league = race.LeagueIndex();
    const std::string promotion = promotionText(race);
    promotionLabel_->setText(promotion).node().setActive(!promotion.empty());
    showBalance(race.Coins());
    prize_->setPicture(raceui::chestPicture(league, true));
    rewardLabel_->setText(fmt::format("+{}", race.PendingReward()));
    rewardRoot_->setActive(race.PendingReward() > 0);
    track_->showWonBefore(league);
    // The bar starts one stop back. For league 2 it stands at stopOf(1), and reveal moves it to
    // stopOf(2) if the player is promoted.
    track_->setFill(LeagueTrack::stopOf(league - 1));
}

void ColorRaceResultPopUp::setHeroScale(float scale) {
    for (Node* hero : heroes_) {
        hero->setScale(scale);
    }
}

void ColorRaceResultPopUp::setDetailsAlpha(float alpha) {
    for (Node* group : revealGroups_) {
        group->setAlpha(alpha);
    }
}

void ColorRaceResultPopUp::showBalance(double coins) {
    balance_->setCoins(roundToInt(coins));
}

// The loops run one after another, so the tap is accepted about 2 seconds after the start: 0.4 +
// 0.4 + 0.25 + 0.6 + 0.1 + 0.25. The league and the promotion come in as values, so the steps keep
// to what Play read.
Routine ColorRaceResultPopUp::reveal(int league, bool promotes) {
    // Everything is made invisible before the first wait, or the finished layout could show for a
    // frame.
    backdrop_->setAlpha(0);
    tapGroup_->setAlpha(0);
    setDetailsAlpha(0);
    setHeroScale(0);
    for (Progress t(BackdropFade); co_await t.step();) {
        backdrop_->setAlpha(t);
    }
    for (Progress t(HeroGrow); co_await t.step();) {
        // The back easing goes a little past 1 before it settles, which gives the heroes their
        // bounce.
        setHeroScale(outBack(t));
    }
    particles_->play(Burst::confetti(node().rect(), ConfettiColors));
    for (Progress t(RevealFade); co_await t.step();) {
        setDetailsAlpha(t);
    }

    const float from = LeagueTrack::stopOf(league - 1);
    // Without a promotion both ends are equal: the bar stands still, yet the loop still takes its
    // 0.6 seconds.
    const float to = promotes ? LeagueTrack::stopOf(league) : from;
    for (Progress t(BarFill); co_await t.step();) {
        track_->setFill(lerp(from, to, t));
    }
    track_->setOpen(league, promotes);
    co_await wait(TickDelay);
    track_->setTicked(league, promotes);
    for (Progress t(TapFade); co_await t.step();) {
        tapGroup_->setAlpha(t);
    }
    tapCatcher_->setInteractable(true);
}

void ColorRaceResultPopUp::OnTap() {
    // Closed before the claim, so that a quick second tap cannot claim again while the first is
    // handled.
    tapCatcher_->setInteractable(false);
    MusicController::playClickEffects();
    ColorRaceService& race = ColorRaceService::instance();
    // Read before the claim, because countUp adds the award to it. A balance that already held the
    // award would count it twice.
    const int before = race.Coins();
    const ClaimResult result = race.ClaimReward();
    if (result.refused) {
        // The prize stays, to be claimed by another tap.
        tellNotChanged("the reward was not claimed");
        tapCatcher_->setInteractable(true);
        return;
    }
    start(claim(before, result));
}

Routine ColorRaceResultPopUp::claim(int before, ClaimResult result) {
    for (Progress t(TapFade); co_await t.step();) {
        tapGroup_->setAlpha(1 - t);
    }
    // A claim that awards nothing skips the flight and goes straight to the fade.
    if (result.coinsAwarded > 0) {
        co_await countUp(before, result.coinsAwarded);
    }
    for (Progress t(FadeOut); co_await t.step();) {
        backdrop_->setAlpha(1 - t);
        setDetailsAlpha(1 - t);
        setHeroScale(1 - t);
    }
    // Comes last, so that a listener may close the screen with no step of the fade still to
    // follow.
    Finished.emit(result);
}

void ColorRaceResultPopUp::flyCoins() {
    // countUp measures its progress by this count, so coins from an earlier flight must not be in
    // it.
    landed_ = 0;
    particles_->fly({.picture = Picture::named("coin"),
                     .count = FlyingCoins,
                     .from = prize_->node().worldPosition(),
                     .to = balance_->coin().worldPosition(),
                     .onFirst = {*this, MusicController::playCoinsSfx},
                     .onEach = {*this, [this] { ++landed_; }}});
}

// The balance follows the coins that have landed, gliding rather than jumping.
Routine ColorRaceResultPopUp::countUp(int before, int awarded) {
    // Caps the glide at four times the whole award per second, so a full count takes at least a
    // quarter of a second however fast the coins land.
    constexpr double SharePerSecond = 4;
    flyCoins();
    FrameTimer frames;
    double shown = 0;
    // The time limit lets the claim finish after 8 seconds even if some coins never report their
    // landing.
    for (float elapsed = 0; landed_ < FlyingCoins && elapsed < CountUpTimeout;) {
        co_await nextFrame();
        const float frameTime = frames.lap();
        elapsed += frameTime;
        // The share of coins landed is the ceiling. With 7 of 14 landed and an award of 70, the
        // balance climbs to 35 above `before` and waits there for the next coin.
        shown = std::min(shown + frameTime * SharePerSecond, double(landed_) / FlyingCoins);
        showBalance(before + shown * awarded);
    }
    // The loop may end with the glide still behind or the time run out, so the exact total is set
    // here.
    showBalance(double(before) + awarded);
}

}  // namespace pellow

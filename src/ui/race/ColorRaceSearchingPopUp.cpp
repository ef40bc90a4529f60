#include "ui/race/ColorRaceSearchingPopUp.h"

#include <algorithm>

#include "base/Random.h"
#include "colorrace/ColorRaceService.h"
#include "ui/race/Artwork.h"
#include "ui/race/ColorRaceScreenFitter.h"
#include "ui/race/Parts.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr int MaxDots = 3;
constexpr Seconds DotInterval = 1s;
constexpr FloatRange DurationRange{5, 10};
constexpr FloatRange TravelRange{0.45F, 0.85F};
constexpr FloatRange DwellRange{0.12F, 0.4F};
constexpr float MinHop = 140;
constexpr int StopCandidates = 8;
constexpr float Tilt = 8;
constexpr float CardPulse = 1.04F;
constexpr Seconds CardPulseTime = 1.2s;

Seconds drawFrom(FloatRange seconds) {
    return Seconds(gameRandom().range(seconds.x, seconds.y));
}

}  // namespace

void ColorRaceSearchingPopUp::onCreate() {
    Node& header = raceui::block(node(), "Header", 0, {kit::ContentWidth, 300});
    kit::label(header, raceui::EventName, kit::TextSize::Body, kit::QuietText).node().place(Anchor::Top, {0, -90});
    leagueLabel_ = &kit::label(header, "", kit::TextSize::Hero);
    leagueLabel_->node().place(Anchor::Top, {0, -155});

    Node& search = buildSearch();
    Node& footer = raceui::block(node(), "Footer", 0, {kit::ContentWidth, 260});
    statusLabel_ = &kit::label(footer, "", kit::TextSize::Heading).setRich();
    statusLabel_->node().place(Anchor::Top);
    showDots(0);
    node().add<ColorRaceScreenFitter>(header, search, footer, ColorRaceScreenFitter::Style{.topGap = 66});
}

Node& ColorRaceSearchingPopUp::buildSearch() {
    Node& band = raceui::block(node(), "Search", 0, {kit::ContentWidth, 1160});
    playerCard_ = &raceui::block(band, "PlayerCard", 400, {340, 360});
    playerCard_->add<Box>(kit::CardColor, kit::CardCorner).setOutline(6, kit::Gold.face);
    playerPortrait_ = &raceui::block(*playerCard_, "Portrait", 36, {230, 230}).add<Image>();
    kit::label(*playerCard_, "You").node().setY(-124);
    kit::label(band, "VS", kit::TextSize::Hero, kit::Gold.face).node().setY(130);

    searchArea_ = &kit::well(band, kit::CardCorner).setOutline(4, kit::CardEdge).node().setName("SearchArea");
    searchArea_->setSize({820, 620}).setY(-270);
    for (const Vec2 seat : {Vec2{-190, 142}, Vec2{190, 142}, Vec2{-190, -142}, Vec2{190, -142}}) {
        Node& disc = kit::card(*searchArea_, Box::Round).node().setSize({230, 230}).setOffset(seat);
        kit::icon(disc, "person", 160, kit::CardEdge);
    }
    magnifier_ = &kit::picture(*searchArea_, "magnifier", 300).node();
    return band;
}

void ColorRaceSearchingPopUp::Play() {
    bind();
    Stop();
    start(search());
    start(roam());
    start(breathe());
}

void ColorRaceSearchingPopUp::Stop() {
    stopRoutines();
    magnifier_->setPosition({}).setRotation(0);
    playerCard_->setScale(1);
}

void ColorRaceSearchingPopUp::bind() {
    const ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return;
    }
    if (const ColorRaceLeagueDef* league = race->CurrentLeague()) {
        leagueLabel_->setText(league->displayName).setColor(league->accentColor);
    }
    const ColorRaceIdentityPool* pool = race->HasChosenIdentity() ? race->IdentityPool() : nullptr;
    ColorRaceAvatarLibrary::packaged().show(*playerPortrait_,
                                            pool ? pool->At(race->PlayerIdentityIndex()).avatarId : "");
}

// The dots to come are there but unseen, so that the text does not shift.
void ColorRaceSearchingPopUp::showDots(int dots) {
    const std::string unseen = dots < MaxDots ? "<alpha=#00>" + std::string(MaxDots - dots, '.') : "";
    statusLabel_->setText("Searching for opponents" + std::string(dots, '.') + unseen);
}

Routine ColorRaceSearchingPopUp::search() {
    const Seconds duration = drawFrom(DurationRange);
    showDots(0);
    for (int ticks = 0; ticks * DotInterval < duration;) {
        co_await wait(DotInterval);
        showDots(++ticks % (MaxDots + 1));
    }
    Finished.emit();
}

Routine ColorRaceSearchingPopUp::roam() {
    while (true) {
        co_await waitRealtime(drawFrom(DwellRange));
        const Vec2 from = magnifier_->position();
        const Vec2 to = nextStop(from);
        const float lean = to.x >= from.x ? -Tilt : Tilt;
        for (Progress t(drawFrom(TravelRange)); co_await t.step();) {
            const float smooth = t * t * (3 - 2 * t);
            magnifier_->setPosition(lerp(from, to, smooth)).setRotation(lean * hump(smooth));
        }
    }
}

Routine ColorRaceSearchingPopUp::breathe() {
    while (true) {
        for (Progress t(CardPulseTime); co_await t.step();) {
            playerCard_->setScale(lerp(1, CardPulse, hump(t) * hump(t)));
        }
    }
}

Vec2 ColorRaceSearchingPopUp::nextStop(Vec2 from) const {
    // On an axis where the area is narrower than the magnifier, it keeps to the midline.
    const Vec2 room = (searchArea_->size() - magnifier_->size()) / 2;
    const Vec2 reach{std::max(room.x, 0.0F), std::max(room.y, 0.0F)};
    Vec2 stop;
    for (int i = 0; i < StopCandidates; ++i) {
        stop = {gameRandom().range(-reach.x, reach.x), gameRandom().range(-reach.y, reach.y)};
        if ((stop - from).length() >= MinHop) {
            break;
        }
    }
    return stop;
}

}  // namespace pellow

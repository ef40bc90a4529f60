#include "ui/race/ColorRaceSearchingPopUp.h"

#include <algorithm>

#include "base/Random.h"
#include "colorrace/ColorRaceService.h"
#include "ui/race/Artwork.h"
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
/// How far the seats stand from the middle of the search area, as a share of its size.
constexpr Vec2 SeatSpread{0.232F, 0.229F};

Seconds drawFrom(FloatRange seconds) {
    return Seconds(gameRandom().range(seconds.x, seconds.y));
}

}  // namespace

// The parts keep together from the top, as a page's do, and the search takes the height that they leave, so that the
// status stands at the foot.
void ColorRaceSearchingPopUp::onCreate() {
    Node& column = kit::areaColumn(node().addChild("Page").stretch(), kit::Margin);
    Node& titles = kit::column(column, 0);
    kit::label(titles, raceui::EventName, kit::TextSize::Body, kit::QuietText);
    leagueLabel_ = &kit::label(titles, "", kit::TextSize::Hero);
    buildSearch(column);
    statusLabel_ = &kit::label(column, "", kit::TextSize::Heading).setRich();
    showDots(0);
}

void ColorRaceSearchingPopUp::buildSearch(Node& column) {
    playerCard_ = &column.addChild("PlayerCard").setSize({340, 360});
    playerCard_->add<KeepSize>();
    playerCard_->add<Box>(kit::CardColor, kit::CardCorner).setOutline(6, kit::Gold.face);
    playerPortrait_ = &raceui::block(*playerCard_, "Portrait", 36, {230, 230}).add<Image>();
    kit::label(*playerCard_, "You").node().setY(-124);
    kit::label(column, "VS", kit::TextSize::Hero, kit::Gold.face);

    searchArea_ = &kit::well(column, kit::CardCorner).setOutline(4, kit::CardEdge).node().setName("SearchArea");
    kit::grow(searchArea_->setSize({820, 620})).add<KeepSize>();
    searchArea_->add<kit::TakesTheRest>();
    // The seats spread with the area as it grows.
    for (const Vec2 seat : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        Node& disc = kit::card(*searchArea_, Box::Round).node().setAnchor(Vec2{0.5F, 0.5F} + seat * SeatSpread);
        disc.setSize({230, 230});
        kit::icon(disc, "person", 160, kit::CardEdge);
    }
    magnifier_ = &kit::picture(*searchArea_, "magnifier", 300).node();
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

// The area takes the height that the page leaves, so a window made smaller during the search may leave the stop that
// was drawn for it outside; the magnifier keeps to the area as it is.
void ColorRaceSearchingPopUp::lateUpdate() {
    const Vec2 most = reach();
    const Vec2 at = magnifier_->position();
    const Vec2 kept{std::clamp(at.x, -most.x, most.x), std::clamp(at.y, -most.y, most.y)};
    if (kept.x != at.x || kept.y != at.y) {
        magnifier_->setPosition(kept);
    }
}

Vec2 ColorRaceSearchingPopUp::reach() const {
    // On an axis where the area is narrower than the magnifier, it keeps to the midline.
    const Vec2 room = (searchArea_->size() - magnifier_->size()) / 2;
    return {std::max(room.x, 0.0F), std::max(room.y, 0.0F)};
}

Vec2 ColorRaceSearchingPopUp::nextStop(Vec2 from) const {
    const Vec2 reach = this->reach();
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

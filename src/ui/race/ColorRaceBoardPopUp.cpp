#include "ui/race/ColorRaceBoardPopUp.h"

#include "colorrace/ColorRaceService.h"
#include "ui/race/ColorRaceScreenFitter.h"
#include "ui/race/Parts.h"
#include "ui/race/RacerRow.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr int OpponentRows = 4;
constexpr float Pitch = RacerRow::Height + 16;
/// The player's row stands a little apart from the opponents'.
constexpr float OwnRowGap = 16;
constexpr float HeaderHeight = 660;
constexpr float PrizesHeight = 290;
constexpr float MedalSize = 130;
constexpr float ButtonsHeight = 180;
/// The rows of the standings and the prizes, which grow alike on a tall window, as a page's rows do.
constexpr float RowsHeight = (OpponentRows + 1) * RacerRow::Height;
constexpr float GrowingHeight = RowsHeight + PrizesHeight;
/// As high again as they were made, by this share at most.
constexpr float MostGrowth = 0.5F;
/// What is left first widens the column's gaps, by this in all, about as much as a 9:20 window leaves them.
constexpr float GapsRoom = 60;
/// Past that, as on a phone taller than 9:20, the spaces under the opponents' rows widen alike, by this at most, as a
/// page's gaps do; then the rows of the standings go on growing, by this share at most, and the column's gaps take the
/// rest. The prizes keep to their growth, for their medals would soon be as wide as their cards.
constexpr float MostSpread = kit::Margin;
constexpr float MostFurtherGrowth = 0.5F;
/// What a window taller than 9:16 adds goes to the prizes' medals, the board's part that grows, until they are twice
/// as large as they were made, about as wide as their cards; the rest gathers over Play.
constexpr float MostMedalGrowth = 2;
constexpr float RefreshSeconds = 1;
constexpr float PulseScale = 1.06F;
constexpr Seconds PulseTime = 0.25s;
constexpr Seconds CountTime = 0.45s;
constexpr Seconds RankTime = 0.4s;

}  // namespace

// ---- The look

void ColorRaceBoardPopUp::onCreate() {
    // It follows the room that the screen's layout leaves.
    setNeedsFrames(false);
    Node& header = buildHeader();
    Node& rows = buildRows();
    Node& buttons = buildButtons();
    fitter_ = &node().add<ColorRaceScreenFitter>(header, rows, buttons,
                                                 ColorRaceScreenFitter::Style{.balancePlaySpacing = true});
}

float ColorRaceBoardPopUp::Growth::height() const {
    return shared * GrowingHeight + spread * OpponentRows + rows * RowsHeight + prizes * MedalSize;
}

// The room that a 9:16 window leaves goes into the rows of the standings and the prizes, which grow alike as a page's
// rows do, rather than into bands around them; what a taller window adds goes to the prizes. Read each frame, for a
// resize lays nothing out again.
void ColorRaceBoardPopUp::lateUpdate() {
    float over = fitter_->Slack() + growth_.height();
    const float added = std::clamp(over, 0.0F, kit::addedHeight());
    over -= added;
    Growth growth;
    growth.shared = std::clamp(over / GrowingHeight, 0.0F, MostGrowth);
    over -= growth.shared * GrowingHeight + GapsRoom;
    growth.spread = std::clamp(over / OpponentRows, 0.0F, MostSpread);
    over -= growth.spread * OpponentRows;
    growth.rows = std::clamp(over / RowsHeight, 0.0F, MostFurtherGrowth);
    growth.prizes = std::clamp(added / MedalSize, 0.0F, std::max(MostMedalGrowth - 1 - growth.shared, 0.0F));
    if (std::abs(growth.prizes - growth_.prizes) * MedalSize +
            std::abs(growth.shared - growth_.shared) * GrowingHeight +
            std::abs(growth.spread - growth_.spread) * OpponentRows +
            std::abs(growth.rows - growth_.rows) * RowsHeight >
        0.5F) {
        growRows(growth);
        fitter_->Apply();
    }
}

void ColorRaceBoardPopUp::growRows(Growth growth) {
    growth_ = growth;
    const float grown = 1 + growth.shared;
    const float medalGrowth = grown + growth.prizes;
    const float prizes = PrizesHeight * grown + MedalSize * growth.prizes;
    header_->setHeight(HeaderHeight - PrizesHeight + prizes);
    prizeRow_->setHeight(prizes);
    for (const PrizeEntry& prize : prizes_) {
        // The medal takes the height, and the place and the amount keep to the card's foot.
        prize.root->setHeight(prizes);
        prize.medal->setSize({MedalSize * medalGrowth, MedalSize * medalGrowth}).place(Anchor::Top, {0, -14});
    }
    const float height = RacerRow::Height * (grown + growth.rows);
    const float pitch = height + (Pitch - RacerRow::Height) + growth.spread;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->node().dockTop(height, pitch * static_cast<float>(i));
    }
    standings_->setHeight(OpponentRows * pitch + OwnRowGap + height);
    ownRow_->node().setHeight(height).setY((height - standings_->height()) / 2);
}

Node& ColorRaceBoardPopUp::buildHeader() {
    header_ = &raceui::block(node(), "Header", 0, {kit::ContentWidth, HeaderHeight});
    Node& titles = header_->addChild("Titles").dockTop(HeaderHeight - PrizesHeight);
    kit::label(titles, raceui::EventName, kit::TextSize::Body, kit::QuietText).node().place(Anchor::Top, {0, -40});
    leagueLabel_ = &kit::label(titles, "", kit::TextSize::Hero);
    leagueLabel_->node().place(Anchor::Top, {0, -105}, {720, 120});
    timerLabel_ = &raceui::timerChip(titles);
    timerLabel_->node().parent()->place(Anchor::Top, {0, -245});

    closeButton_ = &kit::iconButton(
        titles, "OnBtnBack", "close", kit::Slate, [this] { CloseRequested.emit(); }, kit::Target);
    closeButton_->node().place(Anchor::TopLeft, {0, -36});
    infoButton_ = &kit::iconButton(
        titles, "OpenInfo", "question_mark", kit::Slate, [this] { InfoRequested.emit(); }, kit::Target);
    infoButton_->node().place(Anchor::TopRight, {0, -36});
    buildPrizes(*header_);
    return *header_;
}

void ColorRaceBoardPopUp::buildPrizes(Node& header) {
    constexpr std::pair<const char*, const char*> Places[] = {
        {"1st Place", "medal_gold"}, {"2nd Place", "medal_silver"}, {"3rd Place", "medal_bronze"}};
    prizeRow_ = &kit::row(header, PrizesHeight).place(Anchor::Bottom);
    for (const auto& [place, medal] : Places) {
        Node& card =
            kit::well(*prizeRow_).setOutline(4, kit::CardEdge).node().setName("Prize").setSize({312, PrizesHeight});
        Node& picture = kit::picture(card, medal, MedalSize).node().place(Anchor::Top, {0, -14});
        kit::label(card, place, 34, kit::QuietText).node().place(Anchor::Bottom, {0, 94});
        Node& amount = kit::row(card, 70).place(Anchor::Bottom, {0, 18});
        prizes_.push_back({&card, &picture, &kit::coinAmount(amount, "", kit::TextSize::Body, kit::Gold.face)});
    }
}

Node& ColorRaceBoardPopUp::buildRows() {
    standings_ = &raceui::block(node(), "Standings", 0, {kit::ContentWidth, 0});
    for (int i = 0; i < OpponentRows; ++i) {
        rows_.push_back(&standings_->spawn<RacerRow>("Opponent", RacerRow::Kind::Opponent));
        rows_.back()->node().setActive(false);
    }
    ownRow_ = &standings_->spawn<RacerRow>("OwnRow", RacerRow::Kind::Own);
    ownRow_->node().setWidth(standings_->width());
    growRows({});
    return *standings_;
}

Node& ColorRaceBoardPopUp::buildButtons() {
    Node& band = raceui::block(node(), "Buttons", 0, {640, ButtonsHeight});
    playButton_ = &kit::button(band, "OnPlayClick", "Play", kit::Green, [this] { PlayRequested.emit(); });
    nextButton_ = &kit::button(band, "ShowResult", "Next", kit::Gold, [this] { NextRequested.emit(); });
    for (kit::ExButton* button : {playButton_, nextButton_}) {
        button->setTextSize(kit::TextSize::Title).setRadius(56).node().stretch();
    }
    nextButton_->node().setActive(false);
    // When the race is lost to the opponents, leaving is all that is left, and it stands where Play stood.
    footCloseButton_ = &kit::button(band, "OnBtnBack", "Close", kit::Slate, [this] { CloseRequested.emit(); });
    footCloseButton_->setTextSize(kit::TextSize::Title).setRadius(56).node().stretch().setActive(false);
    // A plate where Play stood, so that the foot holds a part as solid as a button.
    endedNotice_ = &kit::well(band, 56).setOutline(4, kit::CardEdge).node().setName("EndedNotice");
    endedNotice_->add<kit::InPlaceOfTheAction>();
    endedNotice_->stretch().setActive(false);
    kit::label(*endedNotice_, "This event has ended", kit::TextSize::Heading, kit::Gold.face).node().stretch();
    return band;
}

// ---- What it shows

void ColorRaceBoardPopUp::onEnable() {
    Bind();
    start(keepRefreshing());
}

void ColorRaceBoardPopUp::onDisable() {
    stopRoutines();
    SetRowScale(1);
}

Routine ColorRaceBoardPopUp::keepRefreshing() {
    while (true) {
        co_await waitRealtime(Seconds(RefreshSeconds));
        if (ColorRaceService* race = ColorRaceService::find()) {
            race->Refresh();
            if (highlighting_.running()) {
                updateTimer(*race);
            } else {
                Bind();
            }
        }
    }
}

void ColorRaceBoardPopUp::Bind() {
    if (ColorRaceService* race = ColorRaceService::find()) {
        bindLeague(*race);
        bindStandings(*race);
        bindState(*race);
        updateTimer(*race);
    }
}

void ColorRaceBoardPopUp::bindLeague(const ColorRaceService& race) {
    if (const ColorRaceLeagueDef* league = race.LeagueAt(race.BoardLeagueIndex())) {
        ownRow_->setPlates(league->ownRankBoardSprite, league->ownLevelBarSprite);
        ownRow_->setAccent(league->accentColor);
        leagueLabel_->setText(league->displayName).setColor(league->accentColor);
    }
    int rank = 0;
    for (const PrizeEntry& prize : prizes_) {
        const int amount = race.BoardRewardForRank(++rank);
        prize.root->setActive(amount > 0);
        prize.amountLabel->setText(std::to_string(amount));
    }
}

void ColorRaceBoardPopUp::bindStandings(ColorRaceService& race) {
    const std::vector<RacerView> standings = race.BoardStandings();
    ownRow_->show(playerAmong(standings), race.BoardTargetSteps());

    std::vector<RacerView> opponents = standings;
    std::erase_if(opponents, [](const RacerView& racer) { return racer.isPlayer; });
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->node().setActive(i < opponents.size());
        if (i < opponents.size()) {
            rows_[i]->show(opponents[i], race.BoardTargetSteps());
            rows_[i]->setAccent(race.Config().identityAt(opponents[i].colorIndex).accentColor);
        }
    }
    race.LogOpponentBoardRendered(standings, RefreshSeconds);
}

void ColorRaceBoardPopUp::bindState(const ColorRaceService& race) {
    // A race lost to the opponents is shown on Home, so all that is left here is to leave.
    const bool offersResult = race.HasPendingResult() && !race.IsUncappedLoss();
    const bool ended = race.EventEnded();
    const bool plays = !race.HasPendingResult() && !ended && !race.IsUncappedLoss();
    const bool closesAtFoot = !offersResult && !ended && !plays;
    nextButton_->node().setActive(offersResult);
    closeButton_->node().setActive(!offersResult && !closesAtFoot);
    footCloseButton_->node().setActive(closesAtFoot);
    endedNotice_->setActive(ended && !offersResult);
    playButton_->node().setActive(plays);
    playButton_->setText(race.CanStartFreePurpleReplay() ? "Play Again" : "Play");
}

void ColorRaceBoardPopUp::updateTimer(const ColorRaceService& race) {
    timerLabel_->setText(raceui::FormatRemaining(race.TimeRemaining()));
}

void ColorRaceBoardPopUp::SetInteractable(bool interactable) {
    for (kit::ExButton* button : {playButton_, infoButton_, closeButton_, footCloseButton_}) {
        button->setInteractable(interactable);
    }
}

// ---- The highlight

bool ColorRaceBoardPopUp::PlayProgressHighlight() {
    ColorRaceService* race = ColorRaceService::find();
    if (!race) {
        return false;
    }
    if (race->HasClaimedStandings() || !race->HasUnseenProgress()) {
        race->MarkProgressSeen();
        return false;
    }
    highlighting_.stop();
    highlighting_ =
        start(highlight(race->LastSeenSteps(), race->PlayerSteps(), race->LastSeenRank(), race->PlayerRank()));
    return true;
}

Routine ColorRaceBoardPopUp::highlight(int fromSteps, int toSteps, int fromRank, int toRank) {
    ownRow_->showSteps(static_cast<float>(fromSteps));
    if (fromRank > 0) {
        ownRow_->showRank(fromRank);
    }
    co_await nextFrame();
    for (Progress t(PulseTime); co_await t.step();) {
        SetRowScale(lerp(1, PulseScale, hump(t)));
    }
    SetRowScale(PulseScale);
    for (Progress t(CountTime); co_await t.step();) {
        ownRow_->showSteps(lerp(static_cast<float>(fromSteps), static_cast<float>(toSteps), t));
    }

    const bool flashes = rankMoved(fromRank, toRank);
    ownRow_->showRank(toRank);
    for (Progress t(flashes ? RankTime : RankTime / 2); co_await t.step();) {
        ownRow_->flashRank(toRank < fromRank, flashes ? t : 1.0F);
        SetRowScale(lerp(PulseScale, 1, t));
    }
    Bind();
    ColorRaceService::instance().MarkProgressSeen();
    HighlightFinished.emit();
}

void ColorRaceBoardPopUp::SetRowScale(float scale) {
    ownRow_->node().setScale(scale);
}

}  // namespace pellow

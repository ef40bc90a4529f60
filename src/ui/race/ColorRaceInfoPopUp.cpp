#include "ui/race/ColorRaceInfoPopUp.h"

#include "ui/race/Parts.h"
#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr Seconds RevealDuration = 2s;
constexpr Seconds CloseDuration = 0.5s;

struct Rule {
    const char* picture;
    const char* heading;
    const char* text;
};

constexpr Rule Rules[] = {
    {"race_flag", "Solve new levels", "Each new level is one step. Skips and replays do not count."},
    {"avatar_00", "Outpace four rivals", "They race on while you are away. Solving time breaks a tie."},
    {"medal_gold", "Finish in the top 3", "Reach the finish before three rivals do, and win coins."},
    {"chest_purple_open", "Move up a league", "From Blue to Green to Purple, the races and the prizes grow."},
};

Node& ruleCard(Node& column, const Rule& rule) {
    // Its picture and words are laid out for a phone's width, which it keeps on a wider window.
    Node& card = column.addChild("Rule").setSize({kit::ContentWidth, 290});
    card.add<KeepSize>();
    card.add<Box>(kit::CardColor, kit::CardCorner).setOutline(4, kit::CardEdge);
    kit::picture(card, rule.picture, 200).node().place(Anchor::Left, {40, 0});
    Node& words = kit::column(card, 6).setWidth(670).setX(125);
    kit::label(words, rule.heading, kit::TextSize::Body, kit::Gold.face, Align::MiddleLeft);
    kit::paragraph(words, rule.text, kit::TextSize::Small, kit::TextColor, Align::MiddleLeft);
    // The cards grow alike into the height that a 9:16 window leaves, as a page's rows do; what a taller one adds lies
    // under "Tap to continue".
    return kit::roomy(card);
}

}  // namespace

void ColorRaceInfoPopUp::onCreate() {
    // Opaque once it has faded in: a page of its own over the board.
    backdrop_ = &node().spawn<Box>("Background", kit::BackgroundBottom).node().stretch();
    Node& column = kit::pageColumn(node().addChild("Content").stretch(), 35);

    steps_.push_back(&kit::label(column, "How to race", kit::TextSize::Hero).node());
    for (const Rule& rule : Rules) {
        steps_.push_back(&ruleCard(column, rule));
    }
    steps_.push_back(&kit::label(column, "Tap to continue", kit::TextSize::Body, kit::QuietText).node());
    node().addChild("CloseInfo").stretch().add<Touchable>().onClick.connect(*this, [this] { Tapped.emit(); });
    setOpacity(0);
}

void ColorRaceInfoPopUp::Show() {
    CanClose = false;
    setOpacity(0);
    stopRoutines();
    start(reveal());
}

void ColorRaceInfoPopUp::RequestClose() {
    if (std::exchange(CanClose, false)) {
        stopRoutines();
        start(fadeOut());
    }
}

void ColorRaceInfoPopUp::setOpacity(float opacity) {
    backdrop_->setAlpha(opacity);
    for (Node* step : steps_) {
        step->setAlpha(opacity);
    }
}

// Each step begins when the one before it is half way, and the last ends with the reveal.
Routine ColorRaceInfoPopUp::reveal() {
    const float fades = static_cast<float>(steps_.size() + 1) / 2;
    for (Progress t(RevealDuration); co_await t.step();) {
        float opacity = t * fades;
        backdrop_->setAlpha(std::min(opacity, 1.0F));
        for (Node* step : steps_) {
            step->setAlpha(std::clamp(opacity, 0.0F, 1.0F));
            opacity -= 0.5F;
        }
    }
    CanClose = true;
}

Routine ColorRaceInfoPopUp::fadeOut() {
    for (Progress t(CloseDuration); co_await t.step();) {
        setOpacity(1 - t);
    }
    Closed.emit();
}

}  // namespace pellow

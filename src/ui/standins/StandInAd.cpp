/*
 * Shows a full-screen ad made of a demo board and a few words, and fills the banner strip. The
 * board, the countdown and the progress bar all follow from `shownFor`, the time since `onCreate`,
 * so no other progress is stored. A length above zero marks a rewarded ad; otherwise the progress
 * bar is hidden and the status stays empty. The ad does not close by itself: its button runs the
 * action handed to the constructor.
 */
#include "ui/standins/StandInAd.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Numbers.h"
#include "engine/draw/Canvas.h"

namespace pellow {
namespace {

constexpr float Cell = 150;
// The lines need 5 + 4 + 4 = 13 steps, so the board is solved after about 3.8 seconds, within the
// five during which `update` redraws it.
constexpr float CellsASecond = 3.4F;

struct DemoLine {
    Color color;
    std::vector<Vec2> cells;
};

/// Draws a board of four by four on which a finger has passed through this many cells.
void drawDemo(Canvas& canvas, float cellsGone) {
    static const std::vector<DemoLine> Lines = {{kit::Blue.face, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}},
                                                {kit::Gold.face, {{1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}}},
                                                {kit::Red.face, {{3, 3}, {3, 2}, {3, 1}, {3, 0}, {2, 0}}}};
    // Shifts the board's middle to the origin: cell {0, 0} lands at (-225, -225).
    const auto center = [](Vec2 cell) { return (cell - Vec2{1.5, 1.5}) * Cell; };
    for (int i = 0; i < 16; ++i) {
        canvas.fillRect(Rect::around(center({i % 4, i / 4}), {Cell - 12, Cell - 12}), kit::CardColor, 24);
    }
    for (const DemoLine& line : Lines) {
        std::vector<Vec2> points{center(line.cells.front())};
        // `cellsGone` is used up across the lines, so each waits for the one before. With 6.5,
        // blue takes 5, gold gets one whole step and half of the next, and red stays at its first
        // cell.
        for (std::size_t i = 1; i < line.cells.size() && cellsGone > 0; ++i, --cellsGone) {
            points.push_back(lerp(points.back(), center(line.cells[i]), std::min(cellsGone, 1.0F)));
        }
        canvas.polyline(points, Cell * 0.28F, line.color);
        canvas.fillCircle(center(line.cells.front()), Cell * 0.32F, line.color);
        canvas.fillCircle(center(line.cells.back()), Cell * 0.32F, line.color);
    }
}

}  // namespace

void StandInAd::buildBanner(Node& banner) {
    banner.add<Box>(kit::WellColor);
    banner.add<Touchable>();
    banner.spawn<Box>("Edge", kit::CardEdge).node().dockTop(3);
    Node& line = kit::row(banner, 0).stretch();
    kit::chip(line, "Ad", kit::CardEdge);
    kit::word(line, "A stand-in for a banner", kit::TextSize::Small, kit::QuietText);
}

void StandInAd::onCreate() {
    openedAt_ = Clock::instance().monotonic();
    const bool rewarded = ad_.length > 0s;
    kit::background(node());
    Node& column = kit::column(node(), kit::Margin).setWidth(kit::DialogWidth);
    kit::label(column, rewarded ? "Video break" : "Ad break", kit::TextSize::Hero);
    board_ = &column.spawn<Drawing>(
        "Demo", [this](Canvas& canvas) { drawDemo(canvas, static_cast<float>(shownFor().count()) * CellsASecond); });
    board_->node().setHeight(4 * Cell + kit::Margin);
    kit::paragraph(column, "This is a stand-in for an ad.\nNothing is sold and nobody is tracked.",
                   kit::TextSize::Small, kit::QuietText);
    progress_ = &kit::progressBar(column, {600, 32}, kit::Gold.face);
    progress_->node().setActive(rewarded).get<Box>()->setColor(kit::CardColor);
    status_ = &kit::label(column, "");

    closeButton_ = &kit::iconButton(node(), "closeAd", "close", kit::Slate, close_);
    closeButton_->node().place(Anchor::TopRight, {-kit::Margin, -kit::Margin});
}

// Monotonic time does not jump when the computer's clock is set.
Seconds StandInAd::shownFor() const {
    return Clock::instance().monotonic() - openedAt_;
}

void StandInAd::update() {
    if (shownFor() < 5s) {
        board_->redraw();
    }
    if (ad_.length <= 0s) {
        return;
    }
    // Rounds up, so 0.2 seconds left still read "Reward in 1", and the reward is announced only
    // when the full length has passed.
    const int secondsLeft = truncateToInt(std::ceil((ad_.length - shownFor()).count()));
    progress_->setValue(static_cast<float>(shownFor() / ad_.length));
    status_->setText(secondsLeft > 0 ? fmt::format("Reward in {}", secondsLeft) : "Reward earned");
    closeButton_->setTone(secondsLeft > 0 ? kit::Slate : kit::Green);
}

}  // namespace pellow

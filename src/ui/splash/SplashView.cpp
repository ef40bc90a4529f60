/*
 * Builds the logo, the puzzle card, the bar and the dots, and keeps the puzzle in step with the
 * bar. The bar's value is the one stored state: `setFill` clamps it and asks for a redraw, and the
 * drawing reads it back through `fill`. `drawPuzzle` turns that share into steps and passes each
 * line what the earlier ones left over.
 */
#include "ui/splash/SplashView.h"

#include <cmath>

#include "engine/widgets/Drawing.h"
#include "ui/kit/Kit.h"
#include "ui/shell/DotsLoader.h"

namespace pellow {
namespace {

constexpr int Side = 4;
constexpr float Cell = 136;
constexpr float CellGap = 10;
constexpr float DotRadius = 42;
constexpr float LineWidth = 40;

struct PuzzleLine {
    Color color;
    /// Counted row by row from the top left.
    std::initializer_list<int> cells;
};

const PuzzleLine Puzzle[] = {
    {kit::Blue.face, {12, 8, 4, 0, 1, 2}},
    {kit::Gold.face, {3, 7, 6, 5}},
    {kit::Red.face, {9, 13, 14}},
    {kit::Green.face, {10, 11, 15}},
};
// A line of n cells takes n - 1 steps: 16 cells less 4 lines make 12. This holds only while the
// lines cover every cell once.
constexpr float StepCount = Side * Side - std::size(Puzzle);

// The origin is the board's middle and y grows upwards: cell 0 lies at (-204, 204).
Vec2 centerOf(int cell) {
    constexpr float Middle = (Side - 1) / 2.0F;
    return Vec2{static_cast<float>(cell % Side) - Middle, Middle - static_cast<float>(cell / Side)} * Cell;
}

/// Draws a line's two dots, and the line as far as it has come after this many steps.
void drawLine(Canvas& canvas, const PuzzleLine& line, float steps) {
    std::vector<Vec2> points;
    float step = 0;
    for (const int cell : line.cells) {
        const Vec2 center = centerOf(cell);
        // With 2.5 steps the first three cells are reached and the fourth is half reached, so the
        // line ends midway between their centres.
        const float reached = std::clamp(steps - step + 1, 0.0F, 1.0F);
        const Color tint = lerp(kit::WellColor, line.color, 0.25F * reached);
        canvas.fillRect(Rect::around(center, {Cell - CellGap, Cell - CellGap}), tint, 26);
        if (reached > 0) {
            points.push_back(points.empty() ? center : points.back() + (center - points.back()) * reached);
        }
        ++step;
    }
    if (points.size() > 1) {
        canvas.polyline(points, LineWidth, line.color);
    }
    canvas.fillCircle(centerOf(*line.cells.begin()), DotRadius, line.color);
    canvas.fillCircle(centerOf(*std::prev(line.cells.end())), DotRadius, line.color);
}

void drawPuzzle(Canvas& canvas, float solved) {
    float steps = solved * StepCount;
    for (const PuzzleLine& line : Puzzle) {
        drawLine(canvas, line, steps);
        // At half fill there are 6 steps: blue uses 5, gold gets 1, and red gets -2, which draws
        // its dots but no line.
        steps -= static_cast<float>(line.cells.size() - 1);
    }
}

}  // namespace

void SplashView::onCreate() {
    kit::background(node());
    tween(kit::logo(node()).setY(500).setScale(1)).scaleTo(1.2F, 0.6s).ease(Ease::OutBack);

    Box& board = kit::card(node(), 56).setOutline(6, kit::CardEdge).setShadow(160, kit::Violet.face.withAlpha(0.35F));
    board.node().setName("Puzzle").setSize(Vec2{1, 1} * (Side * Cell + 2 * 30)).setY(-70);
    // The drawing reads `bar_`, which is set further down, so it must not be drawn before then.
    puzzle_ = &board.node().spawn<Drawing>("Lines", [this](Canvas& canvas) { drawPuzzle(canvas, fill()); });
    puzzle_->node().stretch();

    bar_ = &kit::progressBar(node(), {board.node().width(), 36});
    bar_->node().place(Anchor::Bottom, {0, 330});
    loader_ = &node().spawn<DotsLoader>("DotsLoader");
    loader_->node().place(Anchor::Bottom, {0, 176});
}

void SplashView::setFill(float fill) {
    bar_->setValue(std::clamp(fill, 0.0F, 1.0F));
    puzzle_->redraw();
}

float SplashView::fill() const {
    return bar_->value();
}

}  // namespace pellow

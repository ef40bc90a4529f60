// Where the board lies on the screen, and how large it is.

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "ui/board/BoardView.h"
#include "ui/game/board/BoardHud.h"
#include "ui/game/board/GridScript.h"
#include "ui/kit/Look.h"

namespace pellow {
namespace {

/// The room for the board on a 16:9 screen, and how far above the screen's middle it lies: midway between the bars.
constexpr float BoardHeight = 1200;
constexpr float BoardY = 92;

constexpr float ReferenceAspect = 16.0f / 9;
/// A screen this tall is taken to have a notch, which the top banner and the board make way for.
constexpr float TallAspect = 2.1f;
constexpr float NotchHeight = 50;
constexpr float TallBoardDrop = 30;
/// The most room between the board and the boosters below it. The boosters keep their place above the banner, and
/// the board comes down to them, so that what a tall screen has to spare lies above the board and not at the foot.
constexpr float MostBoosterGap = 120;
/// The least room between the board and the bars above and below it.
constexpr float BarClearance = kit::Margin;

double screenAspect() {
    const Vec2 screen = engine().viewport().screenSize();
    return static_cast<double>(screen.y) / screen.x;
}

float worldScale(const Node& node) {
    return std::max(node.worldRect().width / std::max(node.width(), 1.0F), 0.001F);
}

float roomAcross() {
    return engine().viewport().canvasSize().x - 2 * BoardView::SideMargin;
}

}  // namespace

void GridScript::setBoardSize() {
    const BoardHud::Bars bars = hud_.bars();
    const bool isTall = screenAspect() >= TallAspect;
    const float stretch = std::max(1.0f, static_cast<float>(screenAspect()) / ReferenceAspect);
    const Vec2 stripOffset = isTall ? Vec2{0, bottomStripOffset_.y * stretch} : bottomStripOffset_;
    if (bars.bottomStrip) {
        bars.bottomStrip->setOffset(stripOffset);
    }
    if (bars.topBanner) {
        bars.topBanner->setOffset(isTall ? Vec2{0, -NotchHeight / stretch} : topBannerOffset_);
    }

    const float shift = isTall ? stripOffset.y - bottomStripOffset_.y - TallBoardDrop : 0;
    view_->node().setOffset({0, BoardY * stretch + shift});
    view_->fit({roomAcross(), roomDown(BoardHeight - (isTall ? NotchHeight : 0))});
    if (bars.bottomStrip) {
        keepBoostersByTheBoard(*bars.bottomStrip);
    }
}

float GridScript::roomDown(float least) const {
    const BoardHud::Bars bars = hud_.bars();
    if (!bars.topBanner || !bars.bottomStrip) {
        return least;
    }
    bars.topBanner->parent()->layoutNow();
    bars.bottomStrip->parent()->layoutNow();
    // The board grows into the whole column between the bars, as a tall screen gives it more than a long board needs.
    const float column = bars.topBanner->worldRect().y - bars.bottomStrip->worldRect().max().y - 2 * BarClearance;
    return std::max(least, column / worldScale(*view_->node().parent()));
}

void GridScript::keepBoostersByTheBoard(Node& strip) {
    view_->node().parent()->layoutNow();
    strip.parent()->layoutNow();
    const Rect board = view_->node().worldRect();
    const float gap = board.y - strip.worldRect().max().y;
    float drop = std::max(gap - MostBoosterGap, 0.0F);
    // A board that grew into the column may have to come down from under the top banner.
    if (const Node* banner = hud_.bars().topBanner) {
        drop = std::max(drop, std::min(board.max().y - banner->worldRect().y + BarClearance, gap - BarClearance));
    }
    if (drop > 0) {
        view_->node().setOffset(view_->node().offset() - Vec2{0, drop / worldScale(*view_->node().parent())});
    }
}

void GridScript::setBoardSize_test() {
    const auto [topBanner, bottomStrip, topBannerWidthRef] = hud_.bars();
    if (!topBanner || !bottomStrip) {
        return;
    }
    if (screenAspect() <= ReferenceAspect && topBannerWidthRef) {
        topBanner->setWidth(topBannerWidthRef->width());
    }
    if (screenAspect() >= TallAspect) {
        const float bottomYPos = bottomStrip->worldRect().max().y;
        const float topYPos = topBanner->worldRect().y;
        const float size = std::min(topYPos - bottomYPos, roomAcross());
        logError("bottomYPos: {}, topYPos: {}", bottomYPos, topYPos);
        logError("scale: {}", engine().viewport().scaleFactor());
        logError("topBanner Size: {}, bottomStripRect size: {}, size: {}", topBanner->height(), bottomStrip->height(),
                 size);
        view_->node().setWorldPosition({0, (topYPos + bottomYPos) / 2});
        view_->fit({size, size});
    }
}

}  // namespace pellow

// Where the board lies on the screen, and how large it is.

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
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
    if (bars.topBanner && bars.bottomStrip) {
        placeOnTray(*bars.topBanner, *bars.bottomStrip);
    }
    tray_->node().setActive(bars.topBanner && bars.bottomStrip);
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

void GridScript::placeOnTray(const Node& banner, const Node& strip) {
    Node& area = *tray_->node().parent();
    area.layoutNow();
    banner.parent()->layoutNow();
    strip.parent()->layoutNow();
    Node& board = view_->node();
    // In the area's own space, where the tray and the board lie: one gap under the banner and one over the boosters.
    const float top = area.toLocal({0, banner.worldRect().y}).y - kit::Gap;
    const float bottom = area.toLocal({0, strip.worldRect().max().y}).y + kit::Gap;
    const float across = roomAcross() / worldScale(area);
    const float middle = (top + bottom) / 2;
    board.setPosition({board.position().x, middle});
    // The tray keeps to the margins, as every page's content does; a board as wide as the column reaches its sides.
    const float height = std::max(top - bottom, board.height() + 2 * kit::Gap);
    tray_->node().setSize({std::max(across, board.width()), height}).setPosition({board.position().x, middle});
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

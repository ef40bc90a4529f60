/*
 * Turns the finger's moves on a grid into lines of a level and redraws the board from the result.
 * Each load goes through initialize, which replaces the design, listens to its signals, builds a
 * new paper and board and draws what the design already holds. Touches come in from the board, go
 * to the design or, while dots are being grouped, to the groups, and come back as redraws through
 * the design's signals or drawLevel. A new design also starts a routine that watches how full the
 * grid is and publishes OnGridCompletion.
 */
#include "ui/designer/LDGridScript.h"

#include "base/Log.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "services/MusicController.h"
#include "ui/board/BoardView.h"
#include "ui/designer/DropMenu.h"

namespace pellow {
namespace {

// Left free on each side of the board. layout takes it off twice per axis before fitting the board
// and adds it back for the paper.
constexpr float PaperMargin = 20;
constexpr Seconds FillCheckInterval = 0.2s;
// The watching routine ends after this many events. LDSceneManager::onLDGridCompletion reacts
// differently to the first and the second, so the two must change together.
constexpr int MaxFillEvents = 2;
constexpr float HoverAlpha = 0.3F;

/// The designer always draws on white, whatever theme the game is played in.
Theme defaultThemeDef() {
    constexpr Color Grey{127, 127, 127};
    constexpr Color Palette[] = {
        Grey,          {44, 202, 144},  {52, 152, 219},  {151, 75, 212},  {52, 73, 198},   {255, 180, 15},
        {255, 0, 0},   {0, 0, 0},       {167, 127, 90},  {255, 0, 128},   {255, 120, 0},   {95, 0, 0},
        {0, 255, 0},   {0, 255, 255},   {240, 179, 198}, {64, 102, 24},   {170, 109, 123}, {255, 235, 4},
        {136, 14, 79}, {0, 0, 255},     {52, 152, 219},  {200, 145, 95},  {52, 224, 161},  {78, 33, 126},
        {180, 171, 2}, {241, 114, 130}, {25, 136, 136},  {139, 189, 244}, {253, 198, 137}, {56, 115, 224},
        {255, 0, 255}, {80, 180, 80},   {181, 89, 6}};
    return {.gameBackgroundColor = Color::White,
            .gameBoardColor = Color::White.withAlpha(0),
            .gameGridColor = Grey,
            .gameBridgeHorLineColor = Color::Black,
            .gameBridgeSurfaceColor = Color::White,
            .gameBridgeVerLineColor = Grey,
            .gameDotColors = {std::begin(Palette), std::end(Palette)}};
}

}  // namespace

void LDGridScript::loadDesigner(int height, int width) {
    // This has to come before start, because initialize stops all routines and would end the new
    // one as well.
    initialize(Design({width, height}));
    start(checkForGridCompletion());
}

void LDGridScript::loadDesignedLevel(const std::string& levelDetail, const std::string& levelSolution) {
    initialize(importDesign(levelDetail, levelSolution));
}

void LDGridScript::initialize(Design design) {
    // Ends the fill watcher of an earlier design. loadDesignedLevel starts none afterwards.
    stopRoutines();
    groups_.resetMultiDotState(true);
    design_ = std::move(design);
    // The signals belong to the design just moved in, so they are connected after the move. Both
    // handlers draw on the board that CreateTiles is about to build.
    design_.onLineChanged.connect(
        *this, [this](const DesignLine& line) { view_->drawLine(line.id, design_.drawingOf(line)); });
    design_.onLevelChanged.connect(*this, [this] { drawLevel(); });
    CreateTiles();
    restoreLines();
}

void LDGridScript::CreateTiles() {
    if (paper_) {
        logInfo("Tiels size = {} tiles Rank = 2", view_->grid().height);
        paper_->node().setActive(false).destroy();
        // The ids belong to the board that is going away. Left in the set, they would make
        // drawDots ask the new board to remove dots that it never drew.
        shownDots_.clear();
    }
    const Theme theme = defaultThemeDef();
    paper_ = &node().spawn<Box>("Paper", theme.gameBackgroundColor, 1.5F * PaperMargin);
    // A design without tiles still gets its paper and board, but they stay inactive, and the tray
    // is hidden with them.
    paper_->node().setActive(design_.levelData().tileCount() > 0);
    tray_.setHidden(!paper_->node().active() || centred_);
    view_ = &paper_->node().spawn<BoardView>("gamePanelRect", design_.levelData(), theme);
    view_->onCellDown.connect(*this, [this](int tileId) { doMouseDown(tileId); });
    view_->onCellEnter.connect(*this, [this](int tileId) { design_.doMouseEnter(tileId); });
    view_->onRelease.connect(*this, [this] { doMouseUp(); });
    layout();
}

void LDGridScript::layout() {
    // The layout can run before a level has been loaded, when there is no board to place.
    if (!view_) {
        return;
    }
    const Vec2 margins{2 * PaperMargin, 2 * PaperMargin};
    if (centred_) {
        // The picture that is shared has no tray and keeps the board in the middle of the room between its captions.
        view_->fit(node().size() - margins);
        paper_->node().place(Anchor::Center, {}, view_->node().size() + margins);
        return;
    }
    // The board grows to its tray, the whole of the column between the bars, and stands in its middle, as a level's
    // board stands in its own.
    const Rect tray = Rect::between(node().toLocal(tray_.worldRect().min()), node().toLocal(tray_.worldRect().max()));
    // The board is fitted first and the paper then wraps the size that came out. In a tray of 1000
    // by 1200 the board is offered 960 by 1160; if it settles at 960 by 800, the paper becomes
    // 1000 by 840.
    view_->fit(tray.size() - margins);
    // The offset counts from this node's centre, whereas the tray is laid out apart from this
    // node, so the difference of the two centres is what moves the paper onto the tray.
    paper_->node().place(Anchor::Center, tray.center() - node().rect().center(), view_->node().size() + margins);
}

void LDGridScript::centreForPicture(bool centred) {
    centred_ = centred;
    tray_.setHidden(!paper_ || !paper_->node().active() || centred_);
    layout();
}

std::string LDGridScript::title() const {
    const Level& level = design_.levelData();
    return level.tileCount() > 0 ? fmt::format("{} x {}", level.height, level.width) : "";
}

void LDGridScript::resetLevel() {
    // The groups are reset first, so that a redraw signalled by the design during its own reset
    // already previews the reset groups.
    groups_.resetMultiDotState(true);
    design_.resetLevel();
}

// Polls the fill and publishes once per filling. If the grid is full while a line is still being
// drawn, nothing happens until a later check finds the line finished; then the count becomes 1. A
// grid that stays full publishes nothing more. Only after a check has seen it below 100 can the
// next filling raise the count to 2, which ends the routine.
Routine LDGridScript::checkForGridCompletion() {
    while (gridFillEventCount_ < MaxFillEvents) {
        co_await wait(FillCheckInterval);
        if (getGridFillPercentage() < 100) {
            isGridFull_ = false;
        } else if (!isGridFull_ && !design_.isDrawing()) {
            isGridFull_ = true;
            ++gridFillEventCount_;
            EventBusManager::publishEvent(EvtType::OnGridCompletion);
        }
    }
}

// ---- The finger

void LDGridScript::doMouseDown(int tileId) {
    // The touch that folds the menu is not used up by it and can still begin a line.
    if (dropMenu_.isOpen()) {
        dropMenu_.fold();
    }
    if (isMultiDotSelection()) {
        logInfo("OnMouseDown : Multi-dot selection mode enabled.");
    } else {
        design_.doMouseDown(tileId);
    }
}

// While dots are grouped, the cell under the finger at release counts, not the one where the touch
// began. Otherwise the release belongs to the design and ends its line.
void LDGridScript::doMouseUp() {
    if (hover_) {
        hover_->destroy();
    }
    if (!isMultiDotSelection()) {
        return design_.doMouseUp();
    }
    logInfo("OnMouseUp : Multi-dot selection mode enabled.");
    const Level& level = design_.levelData();
    const int tileId = tileUnderFinger();
    // The order matters: markDot changes the groups, so it runs only for a real cell that is not
    // FREE. The click and the redraw follow only if it accepts the dot.
    if (tileId >= 0 && design_.state(tileId) != TileState::FREE &&
        groups_.markDot(level.dots, level.position(tileId))) {
        MusicController::playClickEffects();
        drawLevel();
    }
}

// Compares the touched node with each cell's node, so something touchable lying over the board, or
// nothing under the finger, gives -1.
int LDGridScript::tileUnderFinger() const {
    const Touchable* touched = Pointer::hitTest(engine().pointer().position());
    for (int tileId = 0; touched && tileId < view_->grid().tileCount(); ++tileId) {
        if (&view_->cell(tileId) == &touched->node()) {
            return tileId;
        }
    }
    return -1;
}

void LDGridScript::createHover() {
    const int colorNumber = design_.getColorForLineId(design_.currentLineId());
    // No disc appears for a line without a colour, and a second call keeps the disc that is there.
    // It is 1.5 cells across: 150 at a pitch of 100.
    if (colorNumber >= 0 && !hover_) {
        const Color color = view_->theme().dotColor(colorNumber).withAlpha(HoverAlpha);
        hover_ = node().spawn<Box>("hover", color, Box::Round).node().setSize(Vec2{1.5, 1.5} * view_->pitch());
    }
}

void LDGridScript::lateUpdate() {
    if (hover_) {
        hover_->setWorldPosition(engine().pointer().position());
    }
}

// ---- Multi-colour dots and the export

void LDGridScript::beginMultiDotSelection(int mode) {
    // Ends a line still in progress. Once the mode is on, releases no longer reach the design, so
    // the line would stay open.
    design_.doMouseUp();
    groups_.beginMultiDotSelection(mode);
    drawLevel();
}

void LDGridScript::stopMultiDotSelection(bool clearPendingGroups) {
    groups_.stopMultiDotSelection(clearPendingGroups);
    drawLevel();
}

void LDGridScript::dropMultiDotGroups() {
    groups_.dropGroups();
    drawLevel();
}

// Keeps the reason of each attempt for getLastSaveValidationError, replacing the previous one. A
// refused export leaves the grouping mode on.
DesignExport LDGridScript::saveLevel() {
    DesignExport result = exportDesign(design_, groups_);
    lastSaveValidationError_ = result.error;
    if (result && isMultiDotSelection()) {
        stopMultiDotSelection(false);
    }
    return result;
}

// ---- Drawing

void LDGridScript::drawLevel() {
    if (view_) {
        view_->drawBridges(design_.levelData().bridges);
        drawDots(groups_.withPreviews(design_.levelData().dots));
    }
}

void LDGridScript::drawDots(const std::vector<Dot>& dots) {
    // Starts with every dot on the board as a candidate for removal and strikes out those drawn
    // again. With 1, 2 and 3 shown and 1 and 3 passed in, only 2 is left over and removed.
    std::set<int> gone = std::exchange(shownDots_, {});
    for (const Dot& dot : dots) {
        view_->drawDot(dot);
        shownDots_.insert(dot.id);
        gone.erase(dot.id);
    }
    for (const int dotId : gone) {
        view_->removeDot(dotId);
    }
}

void LDGridScript::hideLines() {
    if (!view_) {
        return;
    }
    for (const Line& line : design_.lines()) {
        view_->drawLine(line.id, {});
    }
    // The merges are applied to a copy, so the design keeps its separate dots and restoreLines can
    // bring them back.
    std::vector<Dot> dots = design_.levelData().dots;
    groups_.applyPendingMultiDotMerges(dots);
    drawDots(dots);
}

void LDGridScript::restoreLines() {
    for (const DesignLine& line : design_.lines()) {
        view_->drawLine(line.id, design_.drawingOf(line));
    }
    drawLevel();
}

void LDGridScript::onThemeChange() {
    if (view_) {
        // The designer's own colours are put back, whichever theme has been chosen.
        view_->setTheme(defaultThemeDef());
        paper_->setColor(view_->theme().gameBackgroundColor);
    }
}

void LDGridScript::printListInt(const std::vector<int>& list) {
    std::string text;
    for (const int number : list) {
        text += fmt::format("{}, ", number);
    }
    logInfo("{}", text);
}

void LDGridScript::showLinePoints(const Line& line) const {
    view_->showLinePoints(line);
}

void LDGridScript::showVectorLinePoints(const Line& line) const {
    view_->showVectorLinePoints(line.id);
}

}  // namespace pellow

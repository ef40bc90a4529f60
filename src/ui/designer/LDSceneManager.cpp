/*
 * Runs the designer's scene: it builds the drawing screen, opens the screen that the navigation
 * target asks for, and carries a drawing from full grid to saved level. onCreate makes the nodes
 * and subscriptions, and onStart then fills the menu and opens the grid selector, the hub or a
 * drawing back from its test. Saving and testing both go through exportLevel, which tells the
 * player when a drawing is refused. For sharing, the same scene is briefly rearranged, captured
 * and put back.
 */
#include "ui/designer/LDSceneManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Pointer.h"
#include "model/EventBusManager.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/SignIn.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "ui/board/BoardView.h"
#include "ui/designer/DesignerScreens.h"
#include "ui/designer/DropMenu.h"
#include "ui/designer/LDGridScript.h"
#include "ui/kit/Surface.h"
#include "ui/shell/Toast.h"

namespace pellow {
namespace {

// In layout units; onStart multiplies it by the viewport's scale, so a scale of 2 gives 60.
constexpr float DragThreshold = 30;
/// The room above the board, where a screenshot has the game's name.
constexpr float BannerRoom = 300;
/// The room below it: the banner and a margin, where a screenshot has its question.
constexpr float FootRoom = kit::BannerHeight + kit::Margin;

}  // namespace

// ---- The look

void LDSceneManager::onCreate() {
    kit::background(node());
    // The play area spans the column from one gap under the bar to one gap over the banner.
    Node& tray = node()
                     .spawn<Box>("BoardTray", kit::Navy.well, kit::Corner)
                     .node()
                     .stretch({kit::Margin, kit::HeaderHeight + kit::Gap, kit::Margin, kit::BannerHeight + kit::Gap})
                     .setHidden(true);
    // These insets are the room that a shared picture leaves for its banners. On screen the board
    // follows the tray instead, which reaches beyond them.
    Node& board = node().addChild("Grid").stretch({BoardView::SideMargin, BannerRoom, BoardView::SideMargin, FootRoom});
    // Everything that must not appear in a shared picture goes under this node, since
    // captureScreenShot hides it as a whole.
    controls_ = &node().addChild("Controls").stretch();
    dropMenu_ = &controls_->spawn<DropMenu>("dropMenu");
    dropMenu_->addButton("onBtnSaveClick", "save", kit::Green);
    dropMenu_->addButton("onBtnTestLevelClick", "play_arrow", kit::Blue);
    dropMenu_->addButton("onBtnExitClick", "logout", kit::Red);
    buildTopBanner();
    toast_ = &controls_->spawn<Toast>("Toast");
    buildScreenshotBanners();
    // The grid keeps references to the menu and the tray, so both have to exist by now.
    grid_ = &board.add<LDGridScript>(*dropMenu_, tray);

    // The pointer is shared with the other scenes. The value found here is put back by onDestroy.
    outerDragThreshold_ = engine().pointer().dragThreshold();
    EventBusManager::subscribe(EvtType::OnGridCompletion, *this, [this] { onLDGridCompletion(); });
    // The platform's back action takes the same path as the button in the bar, including the
    // question about an unfinished drawing.
    ScreensManager::instance().setBackHandler({*this, [this] { onBtnBackClick(); }});
}

void LDSceneManager::buildTopBanner() {
    // Stays inactive until showTopBanner, when a drawing is on screen or an attempt to load one
    // has been made.
    topBanner_ = &controls_->spawn<Box>("topBanner", kit::CardColor).node().dockTop(kit::HeaderHeight).setActive(false);
    // Makes the bar itself touchable, so that a touch between its buttons has something to land
    // on.
    topBanner_->add<Touchable>();
    title_ = &kit::label(*topBanner_, "", kit::TextSize::Title);
    // The same width is kept free on both sides, though the left has one button and the right two,
    // so that the title stays in the middle of the bar.
    title_->node().setName("Title").stretch({.left = 3 * kit::Target, .right = 3 * kit::Target});

    // The distance from the bar's edge for the outermost buttons. The help button stands one
    // Target and one Gap further in than the menu button: with a Gap of 20 and a Target of 100 the
    // offsets are -70 and -190.
    const float inset = kit::Gap + kit::Target / 2;
    kit::flatButton(*topBanner_, "onBtnBackClick", "arrow_back_ios_new", [this] { onBtnBackClick(); })
        .node()
        .setAnchor(Anchor::Left)
        .setOffset({inset, 0});
    kit::flatButton(*topBanner_, "onBtnHelpClick", "help_outline", [this] { onBtnHelpClick(); })
        .node()
        .setAnchor(Anchor::Right)
        .setOffset({-inset - kit::Target - kit::Gap, 0});
    kit::flatButton(*topBanner_, "onBtnDropMenuClick", "menu", [this] { onBtnDropMenuClick(); })
        .node()
        .setAnchor(Anchor::Right)
        .setOffset({-inset, 0});
}

void LDSceneManager::buildScreenshotBanners() {
    // Active only while captureScreenShot is at work.
    bannersForSS_ = &node().addChild("BannersForSS").stretch().setActive(false);
    kit::logo(bannersForSS_->addChild("topBannerForSS").dockTop(BannerRoom)).setScale(0.75F);
    Node& bottom = bannersForSS_->addChild("bottomBannerForSS").dockBottom(FootRoom);
    kit::label(bottom, "Can you solve my level?", kit::TextSize::Title).node().stretch();
}

// ---- Coming and going

void LDSceneManager::onStart() {
    engine().pointer().setDragThreshold(roundToInt(engine().viewport().scaleFactor() * DragThreshold));
    MusicController::setupMusic();
    // Texts and callbacks are matched by position with the buttons added in onCreate: save, test,
    // exit. A change of order has to be made in all three lists.
    dropMenu_->init({Texts::save, Texts::testLevel, Texts::exit},
                    {[this] { onBtnSaveClick(); }, [this] { onBtnTestLevelClick(); }, [this] { onBtnBackClick(); }});
    loadTargetScreen();
    // Clears pictures left by earlier shares.
    deleteImageFiles();
}

void LDSceneManager::onDestroy() {
    engine().pointer().setDragThreshold(outerDragThreshold_);
}

// Two targets belong to this scene itself. Any other goes to the hub, which opens the list that it
// stands for, using the friend's or the pack's id.
void LDSceneManager::loadTargetScreen() {
    const UINavigationInfo& target = globals().uiTarget;
    if (target.screen == ScreenName::LDDesigner) {
        loadDesignedLevel();
    } else if (target.screen == ScreenName::LDGridSelector) {
        loadGridSelector();
    } else {
        loadMenu(target.screen, target.selectedFriendId, target.selectedPackId);
    }
}

LDMenuData LDSceneManager::menuData(int tgtScreen, std::string friendId, std::string levelPackId) {
    return {.targetScreen = tgtScreen,
            .packId = std::move(levelPackId),
            .selectedFriendId = std::move(friendId),
            .onPop = {*this, [this](bool designNewLevel) { onLDMenuPop(designNewLevel); }}};
}

GridSelectorData LDSceneManager::gridSelectorData() {
    return {.onPop = {*this, exitLevelDesigner},
            .onBtnOk = {*this, [this](int height, int width) { onGridSelectorOk(height, width); }}};
}

void LDSceneManager::loadGridSelector() {
    pushScreen(ScreenType::GridSelector, gridSelectorData());
}

void LDSceneManager::loadMenu(int tgtScreen, std::string friendId, std::string levelPackId) {
    pushScreen(ScreenType::LDMenu, menuData(tgtScreen, std::move(friendId), std::move(levelPackId)));
}

void LDSceneManager::loadDesignedLevel() {
    // The drawing as it went into the test, whatever else the game state holds by now. It is taken once.
    if (const auto draft = RunningLevel::takeDraft()) {
        // A level loaded this way has no fill watcher, so no completion dialog comes up and the
        // player saves through the menu.
        grid_->loadDesignedLevel(draft->levelDetail, draft->levelSolution);
    }
    // Also without a level, so that there is a way out.
    showTopBanner();
}

void LDSceneManager::onGridSelectorOk(int height, int width) {
    popScreen(ScreenType::GridSelector);
    grid_->loadDesigner(height, width);
    // Comes after the load, because the title is made from the size of the new grid.
    showTopBanner();
}

void LDSceneManager::showTopBanner() {
    topBanner_->setActive(true);
    title_->setText(grid_->title());
}

void LDSceneManager::onLDMenuPop(bool designNewLevel) {
    if (designNewLevel) {
        loadGridSelector();
    } else {
        engine().loadScene(GameScenes::Home);
    }
}

void LDSceneManager::exitLevelDesigner() {
    // aimBack sets the target that the next line reads, so the order of the two cannot be changed.
    Navigation::aimBack();
    engine().loadScene(Navigation::target().sceneIndex);
}

void LDSceneManager::onFbScreenPop() {
    // Reloads the designer after a successful login and gives up to the home scene otherwise.
    Navigation::aimAt(platform::facebook().isLoggedIn() ? GameScenes::LevelDesigner : GameScenes::Home);
    engine().loadScene(Navigation::target().sceneIndex);
}

// ---- The drawing screen's buttons

void LDSceneManager::clickAndFold() {
    MusicController::playClickEffects();
    // Every action that starts here leaves the menu folded, so it does not stay open behind a
    // dialog.
    if (dropMenu_->isOpen()) {
        dropMenu_->fold();
    }
}

void LDSceneManager::onBtnDropMenuClick() {
    // Read before clickAndFold, which folds an open menu. Asked afterwards, the menu would seem
    // closed each time and open again at once.
    const bool wasOpen = dropMenu_->isOpen();
    clickAndFold();
    if (!wasOpen) {
        dropMenu_->unfold();
    }
}

void LDSceneManager::onBtnHelpClick() {
    dropMenu_->fold();
    designer::onBtnHelpClick();
}

void LDSceneManager::onBtnBackClick() {
    clickAndFold();
    // An empty grid has nothing to lose and is left without a question. Otherwise the player
    // chooses between clearing the drawing and leaving it.
    if (grid_->getGridFillPercentage() <= 0) {
        return exitLevelDesigner();
    }
    pushScreen(ScreenType::ChoiceDialog,
               ChoiceDialogData{.buttonTexts = {Texts::reset, Texts::exit},
                                .buttonColors = {ButtonColor::Green, ButtonColor::Red},
                                .buttonCallbacks = {{*this, [this](bool) { grid_->resetLevel(); }},
                                                    {*this, [](bool) { exitLevelDesigner(); }}}});
}

void LDSceneManager::onBtnSaveClick() {
    clickAndFold();
    showSaveDialog();
}

void LDSceneManager::onBtnTestLevelClick() {
    clickAndFold();
    // A refused drawing has already been explained by exportLevel, so nothing more happens here.
    // An accepted one goes to the test, and loadDesignedLevel takes up the draft on the way back.
    if (const DesignExport level = exportLevel()) {
        designer::playLevel(GamePlayMode::TEST_DESIGNED_LEVELS,
                            {.levelDetail = level.levelDetail, .levelSolution = level.levelSolution});
    }
}

// ---- From a full grid to a saved level

void LDSceneManager::onLDGridCompletion() {
    // The first full grid brings a dialog: the first design is offered for saving, later ones for
    // multi-colour dots. The second only unfolds the menu, where save and test are, and ends the
    // subscription.
    if (++gridCompCount_ > 1) {
        dropMenu_->unfold();
        EventBusManager::unSubscribe(EvtType::OnGridCompletion, *this);
    } else if (AppManager::instance().isFirstDesign()) {
        offerFirstSave();
    } else {
        offerMultiColor();
    }
}

void LDSceneManager::offerFirstSave() {
    // Taken before the dialog opens, so that the dialog is not in the picture. It is kept until
    // onDialogBtnSave passes it on for sharing.
    screenshotTex_ = captureScreenShot();
    pushScreen(ScreenType::ChoiceDialog,
               ChoiceDialogData{.message = Texts::ldFirstDesignMsg,
                                .buttonTexts = {Texts::save},
                                .buttonColors = {ButtonColor::Green},
                                .buttonCallbacks = {{*this, [this](bool) { onDialogBtnSave(); }}}});
}

void LDSceneManager::offerMultiColor() {
    // Choosing a number of colours only switches the grid's mode. The player then taps dots and
    // saves from the menu, which ends the mode if the export succeeds.
    const Callback<bool> twoColors{*this, [this](bool) { grid_->beginMultiDotSelection(2); }};
    const Callback<bool> threeColors{*this, [this](bool) { grid_->beginMultiDotSelection(3); }};
    const Callback<bool> no{*this, [this](bool) { onMutiColorChooseNo(); }};
    // Texts, colours and callbacks are matched by position, with No in the middle. Closing the
    // dialog without an answer also counts as No and leads on to saving.
    pushScreen(ScreenType::ChoiceDialog,
               ChoiceDialogData{.message = "Convert dots to multi color dots?\n"
                                           "Choose 2-color or 3-color mode, tap dots to queue groups, then use Save.",
                                .buttonTexts = {"Yes 2 color", "No", "Yes 3 color"},
                                .buttonColors = {ButtonColor::Green, ButtonColor::Red, ButtonColor::Blue},
                                .buttonCallbacks = {twoColors, no, threeColors},
                                .onPop = no});
}

void LDSceneManager::onMutiColorChooseNo() {
    if (grid_->isMultiDotSelection()) {
        // Passing false leaves the mode without asking for the pending groups to be cleared.
        grid_->stopMultiDotSelection(false);
    }
    showSaveDialog();
}

// The common gate for saving and testing. A refused result is still returned, and each caller has
// to test it before using its texts.
DesignExport LDSceneManager::exportLevel() {
    DesignExport level = grid_->saveLevel();
    if (!level) {
        // The message is read from the grid before the groups are dropped below, so the player
        // learns the reason even though the groups then vanish from the board.
        showGridSaveValidationError();
    }
    // No tap can undo a group, so groups that can never be saved would cost the player the whole drawing.
    if (level.hasBadGroups) {
        grid_->dropMultiDotGroups();
    }
    return level;
}

void LDSceneManager::showGridSaveValidationError() {
    const std::string& error = grid_->getLastSaveValidationError();
    toast_->show(error.empty() ? Texts::ldFillAllToast : error);
}

void LDSceneManager::showSaveDialog() {
    if (const DesignExport level = exportLevel()) {
        pushScreen(ScreenType::SaveLevel,
                   SaveLevelData{level.levelDetail, level.levelSolution, {*this, onSaveLevelPop}});
    }
}

void LDSceneManager::onSaveLevelPop() {
    logInfo("Save Level Pop: Going to MyPacks");
    designer::reloadOn(ScreenName::LDMyPacks);
}

void LDSceneManager::onDialogBtnSave() {
    prefs().setInt(FirstTimeLDKey, Status::YES);
    // Exported again at this point; only the picture dates from before the dialog.
    const DesignExport exported = exportLevel();
    if (!exported) {
        return;
    }
    DesignedLevelPack pack{.title = DefaultPackTitle};
    // The pack is saved first, because the level has to carry the id that this save returns.
    DesignedLevel level{.packId = AppManager::instance().SaveDesignedLevelPack(pack)._id,
                        .levelDetail = exported.levelDetail,
                        .levelSolution = exported.levelSolution};
    AppManager::instance().SaveDesignedLevel(level);
    // level._id is read only after SaveDesignedLevel has been called with the level, since the
    // share screen needs the id of the saved one.
    pushScreen(ScreenType::LevelShare, LevelShareData{"", screenshotTex_, level._id, {*this, onLevelShareScreenPop}});
}

void LDSceneManager::onLevelShareScreenPop() {
    designer::reloadOn(ScreenName::LDMyPacks);
}

// ---- Pictures for sharing

Picture LDSceneManager::captureScreenShot() {
    // Dresses the scene as a puzzle to be solved: no controls, no lines, merged dots, the board in
    // the middle and the banners shown. After the capture each change is undone, so a step added
    // here needs its counterpart below.
    controls_->setHidden(true);
    bannersForSS_->setActive(true);
    grid_->hideLines();
    grid_->centreForPicture(true);
    // Declared outside the guarded call so that the cleanup and the return follow it. If the
    // capture assigns nothing, the caller gets an empty picture.
    Picture picture;
    guarded("the screenshot of a design", [&] { picture = takeScreenshot(); });
    grid_->centreForPicture(false);
    grid_->restoreLines();
    bannersForSS_->setActive(false);
    controls_->setHidden(false);
    return picture;
}

Picture LDSceneManager::takeScreenshot() {
    // The whole screen at its real size, rounded to whole pixels. LDLeaderboard uses this form for
    // its own screen too.
    const Vec2 size = engine().viewport().screenSize();
    return takeScreenshot(roundToInt(size.x), roundToInt(size.y), 0, 0);
}

Picture LDSceneManager::takeScreenshot(int imageWidth, int imageHeight, int startX, int startY) {
    // An area without width or height gives an empty picture, which callers can test for.
    if (imageWidth <= 0 || imageHeight <= 0) {
        return {};
    }
    Node& scene = engine().canvas();
    // Changes made just before, such as those of captureScreenShot, have to be laid out now, or
    // the picture would show nodes in their old places.
    scene.layoutNow();
    const Picture whole = Graphics::instance().capture(scene, engine().viewport().scaleFactor(), kit::BackgroundBottom);
    // startY counts from the bottom edge, whereas the crop counts from the top. In a picture 2000
    // high, a startY of 100 and a height of 500 give a top of 1400, so the crop ends at 1900, 100
    // above the bottom.
    const Vec2 topLeft{startX, whole.height() - startY - imageHeight};
    return whole.cropped(Rect::between(topLeft, topLeft + Vec2{imageWidth, imageHeight}));
}

void LDSceneManager::deleteImageFiles() {
    std::error_code ignored;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(platform::device().dataDir(), ignored)) {
        // Matches any regular file with this ending, not just the shared pictures, so no .jpg that
        // must last may be kept directly in this folder. The comparison is case-sensitive.
        if (entry.is_regular_file(ignored) && entry.path().string().ends_with(".jpg")) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace pellow

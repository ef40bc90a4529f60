#pragma once

#include <string>

#include "base/Instance.h"
#include "engine/scene/Component.h"
#include "puzzle/DesignExport.h"
#include "ui/shell/records/Designer.h"

namespace pellow {

class DropMenu;
class LDGridScript;
class Text;
class Toast;

/// Runs the level designer's scene: it opens the screen that the navigation target names, and leads from a full grid
/// to testing, saving and sharing. Whatever must come after a save or a play loads the scene anew.
class LDSceneManager : public Component, public Instance<LDSceneManager> {
public:
    /// The records with which those two screens report to this scene.
    GridSelectorData gridSelectorData();
    LDMenuData menuData(int tgtScreen, std::string friendId = {}, std::string levelPackId = {});

    /// The design as a puzzle, without its solution.
    Picture captureScreenShot();
    /// A part of the scene with its open screens, in pixels from the bottom left. Empty for a size of 0 or less.
    static Picture takeScreenshot(int imageWidth, int imageHeight, int startX, int startY);
    /// The whole of it.
    static Picture takeScreenshot();

    /// Stays in the designer when the player has signed in with Facebook, and goes home otherwise.
    static void onFbScreenPop();

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void buildTopBanner();
    void buildScreenshotBanners();

    void loadTargetScreen();
    void loadGridSelector();
    void loadMenu(int tgtScreen, std::string friendId, std::string levelPackId);
    void loadDesignedLevel();
    void onGridSelectorOk(int height, int width);
    void onLDMenuPop(bool designNewLevel);
    void showTopBanner();
    static void exitLevelDesigner();
    static void deleteImageFiles();

    void clickAndFold();
    void onBtnDropMenuClick();
    void onBtnHelpClick();
    void onBtnBackClick();
    void onBtnSaveClick();
    void onBtnTestLevelClick();

    void onLDGridCompletion();
    void offerFirstSave();
    void offerMultiColor();
    void onMutiColorChooseNo();
    /// Tells the player when the design is refused.
    DesignExport exportLevel();
    void showGridSaveValidationError();
    void showSaveDialog();
    void onDialogBtnSave();
    static void onSaveLevelPop();
    static void onLevelShareScreenPop();

    LDGridScript* grid_ = nullptr;
    /// Everything of the drawing screen that a screenshot leaves out.
    Node* controls_ = nullptr;
    DropMenu* dropMenu_ = nullptr;
    Toast* toast_ = nullptr;
    Node* topBanner_ = nullptr;
    Text* title_ = nullptr;
    Node* bannersForSS_ = nullptr;
    int gridCompCount_ = 0;
    Picture screenshotTex_;
    int outerDragThreshold_ = 0;
};

}  // namespace pellow

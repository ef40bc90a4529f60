/*
 * Celebrates a newly won piece. Init() finds the piece through choosePiece(), builds its island
 * and the next one, and starts a chain in which each step sets off the following:
 * StartImgAnimation(), revealPiece(), the filling bar and onProgressBarFilled(), which offers a
 * button. pieceIndex_ is the new piece's index until the bar is full and the number of pieces
 * after that. Unlocking swaps the main area for the next island's, and the ways out depend on the
 * flags in incomingData_.
 */
#include "ui/islands/MetaVerseManager.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/levels/LevelStart.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/game/GameUIManager.h"
#include "ui/game/LeaveLevel.h"
#include "ui/islands/BM_ParticleEffectScript.h"
#include "ui/islands/IslandBuilder.h"
#include "ui/islands/IslandPlate.h"
#include "ui/islands/IslandStage.h"
#include "ui/islands/PartReveal.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Completion.h"

namespace pellow {
namespace {

constexpr int RevealFrameCount = 60;
constexpr Seconds RevealDelay = 1.5s;

constexpr Vec2 PlateSize{640, 210};
/// Room for the heading and the stars beside it.
constexpr float HeadingHeight = 200;
constexpr Vec2 ButtonSize{680, kit::ButtonHeight};
constexpr float OffScreenX = -4000;

// Pops the label up in one second: to 1.1 in 0.5 s, back to 0.9 and then to 1 in 0.25 s each. The
// steps hold the label by reference, so it has to outlive them.
void AnimateTopText(Node& label) {
    tween(label.setScale(0)).scaleTo(1.1F, 0.5s).onComplete([&label] {
        tween(label).scaleTo(0.9F, 0.25s).onComplete([&label] { tween(label).scaleTo(1, 0.25s); });
    });
}

kit::ExButton& hiddenButton(Node& parent, std::string name, std::string text, kit::Tone tone, kit::Action action) {
    auto& button = kit::button(parent, std::move(name), std::move(text), tone, std::move(action));
    // At the foot of the screen, where each area keeps room for it.
    button.node().place(Anchor::Bottom, {0, kit::Margin}, ButtonSize).setAlpha(0).setActive(false);
    return button;
}

void offer(kit::ExButton& button) {
    tween(button.node().setActive(true)).fadeTo(1, 0.5s);
}

}  // namespace

void MetaVerseManager::build() {
    bgImg_ = &kit::background(node());
    mainArea_ = buildArea("mainArea", "New Piece Unlocked");
    newIslandUnlockedArea_ = buildArea("newIslandUnlockedArea", "New Island Unlocked");
    // Transparent as well as inactive, because showNextIsland() fades it in from there.
    newIslandUnlockedArea_.node->setAlpha(0).setActive(false);

    stars_ = &mainArea_.headingRow->addChild("Stars").setActive(false);
    // Mirrors the pair of stars about the heading: the large ones at -410 and 410, the small ones
    // at -476 and 476, with opposite tilts.
    for (const float side : {-1.0F, 1.0F}) {
        kit::picture(*stars_, "star", 104).node().setPosition({side * 410, 4}).setRotation(side * -14);
        kit::picture(*stars_, "star", 56).node().setPosition({side * 476, -66}).setRotation(side * -30);
    }
    // On the island, so that it stays on the piece however the island is scaled to the screen.
    sparkleEffect_ = &mainArea_.island->node().spawn<BM_ParticleEffectScript>("sparkleEffect");

    nextBtnUnlockLevel_ = &hiddenButton(*mainArea_.node, "OnNextUnlockBtnClick", "Unlock Next Island", kit::Gold,
                                        [this] { OnNextUnlockBtnClick(); });
    // A child of the screen and not of an area, so that it can serve both: it stays in place when
    // the main area slides away, while the unlock button goes with its area.
    nextBtn_ = &hiddenButton(node(), "OnNextBtnClick", "Next", kit::Green, [this] { OnNextBtnClick(); });
}

MetaVerseManager::Area MetaVerseManager::buildArea(std::string name, std::string heading) {
    Node& area = node().addChild(std::move(name)).stretch();
    // The heading stands at the top and the buttons at the foot; the island takes the height between them.
    Node& column = kit::areaColumn(area);
    Node& headingRow = column.addChild("Heading").setHeight(HeadingHeight);
    Text& label = kit::label(headingRow, std::move(heading), kit::TextSize::Title);
    // Hidden by its scale until AnimateTopText() brings it up.
    label.node().stretch().setScale(0);
    auto& stage = kit::grow(column.addChild("Stage").setHeight(IslandStage::LeastHeight)).add<IslandStage>(PlateSize);
    kit::spacer(column, ButtonSize.y);
    return {&area, &headingRow, &label, &stage.island().add<Image>(), &stage.plate().add<IslandPlate>()};
}

void MetaVerseManager::Init(const MetaVerseScreenData& data) {
    incomingData_ = data;
    choosePiece();
    if (islandIndex_ >= 0 && islandIndex_ < std::ssize(data.islandsDefs)) {
        paintSky(*bgImg_, islandDef());
        islandParts_ = SetupIsland(mainArea_, islandDef());
        // The effect was made in build(), before the island had its parts, so it is moved to the
        // last place among its siblings.
        sparkleEffect_->node().setSiblingIndex(mainArea_.island->node().childCount() - 1);
    } else {
        mainArea_.plate->node().setActive(false);
    }

    // Reached with a bad stored index or an unreadable layout, which leaves islandParts_ empty.
    // Nothing is animated, and the next button is offered at once so that the player can go on.
    // Past this check, the steps below may index the parts and the island without testing again.
    if (pieceIndex_ < 0 || pieceIndex_ >= std::ssize(islandParts_)) {
        logError("MetaVerseManager: Island {} has no piece {} to show", islandIndex_, pieceIndex_);
        showEarned(islandParts_, pieceIndex_);
        if (islandParts_.empty()) {
            mainArea_.island->setPicture("island");
        }
        mainArea_.plate->showNameOnly();
        offer(*nextBtn_);
        return;
    }
    // Built before the animation starts, since the files are read within this call. It also sets
    // hasNextIsland_, which onProgressBarFilled() needs to choose the button.
    SetupNextIsland();
    StartImgAnimation();
}

void MetaVerseManager::choosePiece() {
    const bool islandCompleted = AppManager::instance().endsIsland();
    const IslandStanding player = IslandStanding::stored(0);
    islandIndex_ = player.islandIndex;
    pieceIndex_ = player.pieceIndex;
    // An island's last piece is stored as the next island with none.
    if (islandIndex_ >= 1 && (pieceIndex_ < 0 || (pieceIndex_ == 0 && islandCompleted))) {
        // Stored as island 3 with piece -1, this becomes the last piece of island 2. Island 3 with
        // piece 0 becomes the same only when the level ends an island; otherwise it is the first
        // piece of island 3.
        --islandIndex_;
        pieceIndex_ = LastPiece;
    }
    logInfo("MetaVerseManager: Island Index: {} -- Piece Index: {}", islandIndex_, pieceIndex_);
}

std::vector<Image*> MetaVerseManager::SetupIsland(const Area& area, const MetaIslandsDef& island) const {
    area.plate->setIsland(island);
    const auto files =
        IslandFiles::of(incomingData_.localFolderPath, incomingData_.jsonFolderLocalPath, island.islandName);
    const auto layout = parseLayout(readLayoutText(files.layout).value_or(""));
    if (!layout) {
        logError("MetaVerseManager: Cannot read the layout {}", files.layout.string());
        // Init() takes the empty list as having no piece to show.
        return {};
    }
    auto parts = BuildingMetaObjectPlacementJsonCreator::CreateMetaIsland(*area.island, *layout, files.spritesFolder,
                                                                          RefRectSide::left);
    // The next island stays like this, while StartImgAnimation() brings back the colours already
    // earned on the main one.
    showEarned(parts, 0);
    return parts;
}

void MetaVerseManager::SetupNextIsland() {
    const auto& islands = incomingData_.islandsDefs;
    hasNextIsland_ = islandIndex_ + 1 < std::ssize(islands);
    if (hasNextIsland_) {
        SetupIsland(newIslandUnlockedArea_, islands[islandIndex_ + 1]);
    }
}

void MetaVerseManager::StartImgAnimation() {
    // The new piece's index equals the number of pieces before it. With index 2, pieces 0 and 1
    // are in colour, and the bar later runs from the share of 2 to the share of 3.
    mainArea_.plate->showProgress(shareOf(pieceIndex_, islandDef()));
    showEarned(islandParts_, pieceIndex_);
    const Node& part = islandParts_[pieceIndex_]->node();
    // The effect is a child of the island, but the part is measured under its own parent. Its size
    // is therefore multiplied by that parent's scale, and its position goes through world space
    // into the island's coordinates.
    sparkleEffect_->node()
        .setSize(part.size() * part.parent()->scale())
        .setPosition(mainArea_.island->node().toLocal(part.worldPosition()));
    tween(*this).delayedCall(RevealDelay, [this] { revealPiece(); });
}

void MetaVerseManager::revealPiece() {
    start(revealPart(islandParts_[pieceIndex_], RevealFrameCount));
    MusicController::playSmokeSfx();
    sparkleEffect_->Play();
    PlayProgressBarAnimation(shareOf(pieceIndex_, islandDef()), shareOf(pieceIndex_ + 1, islandDef()), 1s);
    // The heading is still scaled to nothing, so the change of text is not seen. The index has not
    // moved on yet, hence the + 1: with 6 parts, index 5 completes the island.
    if (pieceIndex_ + 1 >= islandDef().totalParts) {
        mainArea_.heading->setText("Island Completed");
    }
    AnimateTopText(mainArea_.heading->node());
}

void MetaVerseManager::PlayProgressBarAnimation(float startPoint, float destinationPoint, Seconds time) {
    const auto SetProgressBarVal = [this](float value) { mainArea_.plate->showProgress(value); };
    tween(*this).value(startPoint, destinationPoint, time, SetProgressBarVal).onComplete([=, this] {
        // The last step of a tween may fall just short, and the percentage is rounded down.
        SetProgressBarVal(destinationPoint);
        onProgressBarFilled();
    });
}

void MetaVerseManager::onProgressBarFilled() {
    // Turns the index into a count, so this must run once for a piece. From here on, pieceIndex_
    // may equal totalParts and no longer be a valid index.
    if (++pieceIndex_ < islandDef().totalParts) {
        offer(*nextBtn_);
        return;
    }
    tween(stars_->setActive(true).setAlpha(0)).fadeTo(1, 0.25s);
    MusicController::playCompleteSfx();
    const bool islandCompleted = AppManager::instance().endsIsland();
    // The stored island alone is not enough. When the island before the last is completed,
    // LastIsland may already be stored, but choosePiece() has stepped islandIndex_ back by one, so
    // the last test fails.
    const bool allCompleted =
        IslandStanding::stored().islandIndex == LastIsland && islandCompleted && islandIndex_ >= LastIsland;
    if (allCompleted) {
        prefs().setInt("LastIteration", Status::YES);
        prefs().save();
    }
    // The unlock button moves on to the next island's definition, so it is offered only when there
    // is one.
    offer(allCompleted || !hasNextIsland_ ? *nextBtn_ : *nextBtnUnlockLevel_);
}

void MetaVerseManager::OnNextUnlockBtnClick() {
    MusicController::playClickEffects();
    // A second click during the slide would raise islandIndex_ twice.
    mainArea_.node->setTouchable(false);
    tween(*mainArea_.node).moveXTo(OffScreenX, 0.25s).onComplete([this] {
        mainArea_.node->setActive(false);
        // From here islandDef() is the next island, whose area SetupNextIsland() has already
        // filled. The sky changes while neither area is visible.
        ++islandIndex_;
        paintSky(*bgImg_, islandDef());
        tween(*this).delayedCall(0.15s, [this] { showNextIsland(); });
    });
}

void MetaVerseManager::showNextIsland() {
    MusicController::playUnlockSfx();
    tween(newIslandUnlockedArea_.node->setActive(true)).fadeTo(1, 1s).onComplete([this] {
        offer(*nextBtn_);
        AnimateTopText(newIslandUnlockedArea_.heading->node());
    });
}

void MetaVerseManager::OnNextBtnClick() {
    MusicController::playClickEffects();
    // The button can be clicked while it is still fading in or a heading is still popping up.
    cancelAllTweens();
    // The developer menu comes first, so that a preview neither leaves a level nor starts one,
    // even when a stage screen is pending.
    if (incomingData_.fromDevMenu) {
        finish();
    } else if (incomingData_.isStageScreenPending) {
        pushStageCompletion();
        finish();
    } else {
        Navigation::leaveLevel();
        loadNextLevel();
    }
}

void MetaVerseManager::OnBtnBack() {
    MusicController::playClickEffects();
    if (incomingData_.fromDevMenu) {
        finish();
        return;
    }
    if (incomingData_.isStageScreenPending) {
        pushStageCompletion();
    } else {
        // Going back leads home, where the next button would have led on to another level.
        leaveGameFor("Home");
    }
    finish();
}

void MetaVerseManager::pushStageCompletion() {
    Callback<> stopFireworks;
    // Without a HUD, the completion screen gets an empty callback.
    if (GameUIManager* hud = GameUIManager::find()) {
        stopFireworks = {*hud, [hud] { hud->ToggleFireworksOnStageCompletion(false); }};
    }
    pushScreen(ScreenType::StageCompletion,
               StageCompletionData{stopFireworks, incomingData_.levelstats, incomingData_.next});
}

void MetaVerseManager::loadNextLevel() {
    if (ColorRaceBootstrap::RedirectHomeForResult()) {
        return;
    }
    if (RunningLevel::state().gamePlayMode != GamePlayMode::NORMAL) {
        return;
    }
    // A copy, so that the new return scene does not change incomingData_.
    std::optional<LevelChoice> next = incomingData_.next;
    if (next) {
        next->returnTo.scene = "Home";
    }
    // Falls back to the list of levels when no level was chosen or the chosen one does not start.
    if (!next || !startLevel(*next)) {
        Navigation::hopTo("Levels", "Home");
    }
}

void MetaVerseManager::finish() {
    onPop();
    close();
}

void MetaVerseManager::OldImplementationInit() {
    tween(*this).delayedCall(1s, [this] { ShowNewImage(); });
    mainArea_.plate->showProgress(shareOf(pieceIndex_++, islandDef()));
}

void MetaVerseManager::ShowNewImage() {
    // The smoke and the flash come after 0.5 s and the heading 1.4 s later, at 1.9 s, when the
    // flash of one second is over.
    tween(*this).delayedCall(0.5s, [this] {
        MusicController::playSmokeSfx();
        ShowFlashAnimation(1s);
        tween(*this).delayedCall(1.4s, [this] { AnimateTopText(mainArea_.heading->node()); });
    });
}

void MetaVerseManager::ShowFlashAnimation(Seconds duration) {
    // Half a side to the left and right of the centre, so the flash crosses the island from -500
    // to 500. These are the island's own units, so the path grows with its scale. The node
    // destroys itself at the end.
    const Vec2 flashEndpoint{IslandStage::IslandSide / 2, 0};
    Node& flash = kit::picture(mainArea_.island->node(), "sparkle", 240).node().setPosition(-flashEndpoint);
    tween(flash).moveTo(flashEndpoint, duration).onComplete([&flash] { flash.destroy(); });
}

}  // namespace pellow

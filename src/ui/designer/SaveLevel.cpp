/*
 * Asks for the pack that a finished design goes into, stores the design and leads on to sharing.
 * Init fills a drop-down from the player's local packs, and a name typed for a new pack is only an
 * option in it until Save. Saving looks the chosen title up among those packs and passes either a
 * pack id or a new pack to AppManager. LevelShare then opens with a picture of the design, and
 * leaving it calls onLevelSaved, which hands control back to the scene.
 */
#include "ui/designer/SaveLevel.h"

#include <optional>

#include "base/Log.h"
#include "platform/Prefs.h"
#include "ui/designer/LDSceneManager.h"
#include "ui/kit/Inputs.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Toast.h"

namespace pellow {
namespace {

constexpr auto SecondTimeKey = "SecondTime";
constexpr int MinNameLength = 3;
constexpr int MaxNameLength = 25;

}  // namespace

void SaveLevel::build() {
    const kit::Dialog card = kit::dialog(node(), Texts::ldSaveLevelTitle);
    panel_ = &card.panel;
    kit::closeButton(card, "OnBtnBack", [this] { OnBtnBack(); });
    auto& help = kit::iconButton(card.panel, "onBtnHelpClick", "question_mark", kit::Slate, designer::onBtnHelpClick,
                                 kit::Target);
    help.setRadius(Box::Round).node().setAnchor(Anchor::TopLeft).setOffset({26, -26});

    saveLevelMsg_ = &kit::paragraph(card.body);
    packsDropdown_ = &kit::dropDown(card.body, "packsDropdown", {});
    // Below it lies the Save button.
    packsDropdown_->setOpensUpwards(true);
    packsDropdown_->onChanged.connect(*this, [this](int index) { onDropdownValueChanged(index); });
    kit::button(card.body, "onBtnSaveClick", Texts::save, kit::Green, [this] { onBtnSaveClick(); });
    toast_ = &node().spawn<Toast>("Toast");
}

void SaveLevel::Init(const SaveLevelData& data) {
    data_ = data;
    const bool hasSavedBefore = prefs().getInt(SecondTimeKey) == Status::YES;
    saveLevelMsg_->setText(hasSavedBefore ? Texts::ldSaveLevelMsg2 : Texts::ldSaveLevelMsg1);
    loadPackNames();
    Utillites::AnimateSmallScreen(node(), *panel_);
}

// The options are the label, the pack titles and the entry for a new pack, in this order. Packs A
// and B give label, A, B, new, and index 1 selects A. Without packs the default title takes that
// place, so index 1 exists in either case.
void SaveLevel::loadPackNames() {
    userPacks_ = AppManager::instance().GetDesignedLevelPacksFromLocal(designer::playerId());
    dropDownOptions_ = {Texts::ldDropdownLabel};
    for (const DesignedLevelPack& pack : userPacks_) {
        dropDownOptions_.push_back(pack.title);
    }
    if (userPacks_.empty()) {
        dropDownOptions_.emplace_back(DefaultPackTitle);
    }
    dropDownOptions_.emplace_back(Texts::strNew);
    showOptions(1);
}

void SaveLevel::showOptions(int selected) {
    packsDropdown_->setOptions(dropDownOptions_);
    packsDropdown_->select(selected);
    // Read back from the drop-down, so that chosen_ matches what it shows after the options have
    // changed.
    chosen_ = packsDropdown_->selected();
}

void SaveLevel::onDropdownValueChanged(int index) {
    if (dropDownOptions_.at(index) != Texts::strNew) {
        chosen_ = index;
        return;
    }
    // The label and the entry for a new pack are refused as names, because titles are compared
    // with these texts here and in onBtnSaveClick.
    pushScreen(ScreenType::InputDialogSmall,
               InputDialogData{.title = Texts::ldNewPackTitle,
                               .placeHolder = Texts::ldNewPackPlaceHolder,
                               .minCharLimit = MinNameLength,
                               .maxCharLimit = MaxNameLength,
                               .invalidVals = {Texts::ldDropdownLabel, Texts::strNew},
                               .onSave = {*this, [this](const std::string& name) { onNewNameSave(name); }}});
    // Until a name is given, the pack chosen before stays chosen.
    packsDropdown_->select(chosen_);
}

void SaveLevel::onNewNameSave(const std::string& newPackName) {
    // Goes in before the last entry, so the one for a new pack stays at the end. With label, A, B,
    // new, a pack C makes five options, and 5 - 2 = 3 selects C.
    dropDownOptions_.insert(dropDownOptions_.end() - 1, newPackName);
    showOptions(static_cast<int>(dropDownOptions_.size()) - 2);
}

void SaveLevel::onBtnSaveClick() {
    MusicController::playClickEffects();
    prefs().setInt(SecondTimeKey, Status::YES);
    const std::string title = dropDownOptions_.at(packsDropdown_->selected());
    if (title == Texts::ldDropdownLabel || title == Texts::strNew) {
        return toast_->show(Texts::ldSelectPackToast);
    }
    DesignedLevel level{.levelDetail = data_.levelDetail, .levelSolution = data_.levelSolution};
    std::optional<DesignedLevelPack> newPack;
    // A typed name that equals the title of a stored pack finds that pack, and no second one is
    // made.
    if (const DesignedLevelPack* pack = packTitled(title)) {
        level.packId = pack->_id;
    } else {
        newPack = DesignedLevelPack{.title = title};
    }
    try {
        // Exactly one of the two is given: packId for a stored pack, or newPack, with packId left
        // unset. The level's _id is read only after this call.
        AppManager::instance().SaveDesignedLevel(level, newPack ? &*newPack : nullptr);
    } catch (const std::exception& error) {
        // Nothing of it was stored, a new pack neither: the player may tap Save again.
        logError("The designed level could not be saved: {}", error.what());
        return tellNotChanged("the level was not saved");
    }

    const Callback<> onLevelShareScreenPop{*this, [this] { data_.onLevelSaved(); }};
    // The picture is taken while the arguments are built, before LevelShare opens and could appear
    // in it.
    pushScreen(ScreenType::LevelShare, LevelShareData{"", captureScreenShot(), level._id, onLevelShareScreenPop});
}

// Searches from the back, so of several packs with the same title the last in userPacks_ is taken.
// The pointer leads into userPacks_ and holds only until loadPackNames fills it again.
const DesignedLevelPack* SaveLevel::packTitled(const std::string& title) const {
    const auto hasTitle = [&](const DesignedLevelPack& pack) { return pack.title == title; };
    const auto oldest = std::find_if(userPacks_.rbegin(), userPacks_.rend(), hasTitle);
    return oldest != userPacks_.rend() ? &*oldest : nullptr;
}

Picture SaveLevel::captureScreenShot() {
    // A capture of the scene includes its open screens, so this dialog hides itself for the shot
    // and comes back right after.
    node().setHidden(true);
    Picture picture = LDSceneManager::instance().captureScreenShot();
    node().setHidden(false);
    return picture;
}

}  // namespace pellow

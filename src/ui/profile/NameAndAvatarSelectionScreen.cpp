/*
 * Builds a dialog with a grid of avatars and a name field, and stores both choices in one edit.
 * Init fills the field and marks the avatar named by the profile; a tap on another only moves the
 * mark and avatarIndex_. Saving, by the button or by submitting the field, passes the field's own
 * check first, and cancelling leaves through the same pop without an edit.
 */
#include "ui/profile/NameAndAvatarSelectionScreen.h"

#include "base/Numbers.h"
#include "engine/widgets/TextInput.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "services/AppManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"
#include "ui/shell/dialogs/CheckedInput.h"

namespace pellow {
namespace {

/// Small enough that a chosen one, which grows, stays clear of its neighbours.
constexpr float AvatarSize = 140;
// At 1.4 times its size a tapped avatar is 196 across and reaches 98 from its centre. A resting
// one below it reaches 70, and the 168 together fit in the 180 between two rows.
constexpr float CellHeight = 180;
constexpr int Columns = 4;

}  // namespace

void NameAndAvatarSelectionScreen::build() {
    const kit::Dialog card = kit::dialog(node(), "Name and avatar", kit::Violet);
    dialogBox_ = &card.panel;

    Node& grid = kit::grid(card.body, Columns, CellHeight, 0);
    for (int index = 0; index < kit::Avatar::Count; ++index) {
        Node& cell = grid.addChild("avatar" + std::to_string(index));
        cell.add<Button>([this, index] { select(index, 1.4F, 0.1s); });
        // Filled in index order, because the number a tap passes is both the subscript here and
        // what the profile stores.
        avatarObjs_.push_back(&kit::avatar(cell, AvatarSize, index));
    }

    inputField_ = &kit::column(card.body, kit::Gap / 2).add<CheckedInput>(card.panel);
    inputField_->field().onSubmit.connect(*this, [this](const std::string&) { onBtnOkClick(); });
    kit::buttonRow(card.body, {{"onBtnCancelClick", Texts::cancel, kit::Red, [this] { OnBtnBack(); }},
                               {"onBtnOkClick", Texts::save, kit::Green, [this] { onBtnOkClick(); }}});
}

void NameAndAvatarSelectionScreen::Init(const NameAndAvatarSelectionScreenData& data) {
    onPop_ = data.onPop;
    inputField_->open({data.minCharLimit, data.maxCharLimit, data.invalidVals}, data.inputFieldText);
    Utillites::AnimateSmallScreen(node(), *dialogBox_);

    // A profile from the cloud may name an avatar that this version does not have.
    const int stored = parseInt(globals().userProfile->avatar).value_or(0);
    // select uses the number as a subscript without a check, so text that is no number, a negative
    // and anything from Count upwards become 0 here.
    select(stored >= 0 && stored < kit::Avatar::Count ? stored : 0, 1.3F, 0.2s);
}

void NameAndAvatarSelectionScreen::CleanUp() {
    inputField_->clear();
    onPop_ = {};
}

void NameAndAvatarSelectionScreen::select(int index, float scale, Seconds time) {
    for (kit::Avatar* avatar : avatarObjs_) {
        // A growth still under way has to stop before the scale is reset, or it would go on
        // enlarging an avatar that is no longer chosen.
        cancelTweens(avatar->node());
        avatar->setRing(kit::CardEdge).node().setScale(1);
    }
    avatarIndex_ = index;
    tween(avatarObjs_[index]->setRing(kit::Green.face).node()).scaleTo(scale, time);
}

void NameAndAvatarSelectionScreen::onBtnOkClick() {
    MusicController::playClickEffects();
    if (!inputField_->accept()) {
        return;
    }
    // The edit reads the name from the field itself, so it has to run before CleanUp clears the
    // field.
    AppManager::instance().editProfile([this](UserProfile& profile) {
        profile.avatar = std::to_string(avatarIndex_);
        profile.firstName = inputField_->field().text();
    });
    pop();
}

void NameAndAvatarSelectionScreen::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

void NameAndAvatarSelectionScreen::pop() {
    // Runs after saving and after cancelling alike, and carries no value, so the opener has to
    // read the profile again to learn what changed.
    onPop_();
    close();
}

}  // namespace pellow

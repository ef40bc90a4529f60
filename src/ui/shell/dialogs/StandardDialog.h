#pragma once

#include <optional>

#include "ui/kit/Kit.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"

namespace pellow {

/// What the standard dialogs share: a titled card, and the way they answer their caller.
template <class Data>
class StandardDialog : public Screen<Data> {
protected:
    /// A longer message shrinks, so that the buttons stay on the screen.
    static constexpr float MaxMessageHeight = 1000;

    /// Answers the column to fill.
    Node& buildCard(kit::Tone tone = kit::Blue) { return card_.emplace(kit::dialog(this->node(), "", tone)).body; }
    Text& addMessage() {
        return kit::paragraph(card_->body, "", kit::TextSize::Body, kit::TextColor, Align::MiddleCenter,
                              MaxMessageHeight);
    }
    /// The mouse's way to the back key.
    void addCloseButton() {
        kit::closeButton(*card_, "OnBtnBack", [this] { this->OnBtnBack(); });
    }

    void setTitle(std::string title) { card_->title.setText(std::move(title)); }
    const kit::Dialog& card() const { return *card_; }
    void popIn() { Utillites::AnimateSmallScreen(this->node(), card_->panel); }

    /// Clicks, tells the caller and closes.
    void answer(const std::function<void()>& tellCaller) {
        MusicController::playClickEffects();
        guarded("a dialog's callback", tellCaller);
        this->close();
    }

private:
    std::optional<kit::Dialog> card_;
};

/// InfoDialog, InfoDialogSmall, GDPRScreen and Help.
void addInfoDialogs(ScreenRegistry& registry);
/// The four dialogs whose buttons the caller chooses.
void addChoiceDialogs(ScreenRegistry& registry);
void addInputDialog(ScreenRegistry& registry);
void addLoader(ScreenRegistry& registry);

}  // namespace pellow

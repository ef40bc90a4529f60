#pragma once

#include "ui/game/dialogs/BalanceBanner.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

// What the dialogs over a level have in common.
namespace pellow {

/// A dialog that tells whoever opened it, through its record's `onPop`, that it closes.
template <class Data>
class GameDialog : public Screen<Data> {
public:
    void CleanUp() override { OnPop_ = {}; }

protected:
    /// Builds the card; `Init` fits it to the window.
    kit::Dialog buildDialog(std::string title, kit::Tone tone = kit::Blue) {
        const kit::Dialog frame = kit::dialog(this->node(), std::move(title), tone);
        dialog_ = &frame.panel;
        return frame;
    }
    void addCloseButton(const kit::Dialog& frame) {
        kit::closeButton(frame, "OnBtnBack", [this] { this->OnBtnBack(); });
    }
    Node& dialog() const { return *dialog_; }

    template <class... Answer>
    void pop(Answer... answer) {
        OnPop_(answer...);
        this->close();
    }

    decltype(Data::onPop) OnPop_;

private:
    /// Fills the dialog at each opening.
    virtual void show(const Data& data) = 0;

    void Init(const Data& data) final {
        OnPop_ = data.onPop;
        setDialogSize(*dialog_);
        show(data);
    }

    Node* dialog_ = nullptr;
};

/// The two ways in which a dialog sells something: for coins and for a video.
namespace offers {

int coins();
/// When the player has too few coins, it opens the shop instead.
bool canPayOrOpenShop(int cost, Callback<bool> onShopPop = {});

bool isVideoReady();
/// `onVideoPop` hears whether the reward was earned.
void playVideo(Callback<bool> onVideoPop);
/// The button that pays with a video.
kit::ExButton& videoButton(Node& parent, std::string text, kit::Action action);

}  // namespace offers

}  // namespace pellow

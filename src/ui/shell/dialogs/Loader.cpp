/*
 * Shows a spinning card that the player can dismiss. Init keeps the caller's onPop and starts the
 * spinner, OnBtnBack reports to the caller before closing, and CleanUp drops the callback and
 * stops the spinner.
 */
#include "model/Texts.h"
#include "ui/shell/dialogs/StandardDialog.h"

namespace pellow {
namespace {

/// Covers the game during a slow operation, until the caller closes it or the player gives up.
class Loader : public Screen<LoaderData> {
    void build() override {
        const kit::Dialog card = kit::dialog(node(), "", kit::Blue, 520);
        // Built inactive, so that it is switched on only while a record is shown.
        spinner_ = &kit::spinner(card.body.addChild("Stage").setHeight(190), 150).setActive(false);
        kit::label(card.body, Texts::loaderTitle);
        kit::closeButton(card, "OnBtnBack", [this] { OnBtnBack(); });
    }

    void Init(const LoaderData& data) override {
        onPop_ = data.onPop;
        spinner_->setActive(true);
    }

    void OnBtnBack() override {
        MusicController::playClickEffects();
        guarded("the loader's callback", [this] { onPop_(true); });
        close();
    }

    void CleanUp() override {
        onPop_ = {};
        spinner_->setActive(false);
    }

    Node* spinner_ = nullptr;
    Callback<bool> onPop_;
};

}  // namespace

void addLoader(ScreenRegistry& registry) {
    registry.add<Loader>(ScreenType::Loader);
}

}  // namespace pellow

/*
 * Shows how far a sign-in has come, as a bar, a percentage and a line of text. A routine polls the
 * shared progress in globals every 0.3 s for as long as the screen is open, and leaving by the
 * back button tells the opener through onPop_.
 */
#include "ui/profile/FbLoader.h"

#include "model/Globals.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr Seconds TickTime = 0.3s;

struct Stage {
    int percent;
    const char* text;
};

/// The last one first.
constexpr Stage Milestones[] = {
    {90, "Finalising data..."}, {50, "Loading levels data... "}, {40, "Loading daily challenges... "}};

}  // namespace

void FbLoader::build() {
    const kit::Dialog card = kit::dialog(node(), "");
    titleText_ = &card.title;
    Node& stage = card.body.addChild("Stage").setHeight(230);
    spinner_ = &kit::spinner(stage, 220).setActive(false);
    percentageText_ = &kit::label(stage);
    fillImage_ = &kit::progressBar(card.body, {600, 40});
    progressText_ = &kit::label(card.body, "Signing in...", kit::TextSize::Small, kit::QuietText);
    kit::closeButton(card, "OnBtnBack", [this] { OnBtnBack(); });
    show(syncPercentage_);
}

void FbLoader::Init(const FbLoaderData& data) {
    onPop_ = data.onPop;
    titleText_->setText(data.title);
    spinner_->setActive(true);
    startRoutine(whileOpen(), syncProgress());
}

void FbLoader::CleanUp() {
    onPop_ = {};
    spinner_->setActive(false);
}

void FbLoader::OnBtnBack() {
    MusicController::playClickEffects();
    // The callback comes before close(), because CleanUp empties it. CleanUp itself does not call
    // it.
    onPop_(true);
    close();
}

Routine FbLoader::syncProgress() {
    while (true) {
        co_await wait(TickTime);
        if (!isPaused_) {
            tick();
        }
    }
}

// The bar creeps up to the reported progress, and rests one point past each stage that is reached.
void FbLoader::tick() {
    // The first match wins, which is why Milestones runs downwards. A report of 45 skips 90 and
    // 50, matches 40 and shows 41%; a report of 30 matches none, so a bar at 12 moves to 13.
    const int reported = globals().fbLoginProgressPercentage;
    for (const Stage& stage : Milestones) {
        if (reported >= stage.percent) {
            progressText_->setText(stage.text);
            show(stage.percent + 1);
            return;
        }
    }
    if (syncPercentage_ < reported) {
        show(syncPercentage_ + 1);
    }
}

void FbLoader::show(int percent) {
    syncPercentage_ = percent;
    fillImage_->setValue(static_cast<float>(percent) / 100);
    percentageText_->setText(std::to_string(percent) + "%");
}

}  // namespace pellow

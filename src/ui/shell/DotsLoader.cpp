/*
 * Animates five coloured dots that shrink and grow in a staggered wave beneath a text label.
 * `showLoader` resets the dots and starts one endless chain of tweens for each, and `stopLoader`
 * cancels those chains.
 */
#include "ui/shell/DotsLoader.h"

#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr Seconds StepTime = 0.7s;
constexpr float SmallScale = 0.2F;
constexpr float DotSize = 36;

// Fade and scale share one duration and delay, so the returned scale tween's completion marks the
// end of both.
Tween step(Node& dot, float alpha, float scale, Seconds delay = {}) {
    tween(dot).fadeTo(alpha, StepTime).delay(delay);
    return tween(dot).scaleTo(scale, StepTime).delay(delay);
}

// Each cycle takes 1.4 s, and starts the next from its completion callback.
void pulse(Node& dot) {
    step(dot, 0.2F, SmallScale).onComplete([&dot] { step(dot, 1, 1).onComplete([&dot] { pulse(dot); }); });
}

}  // namespace

void DotsLoader::onCreate() {
    node().setSize({400, 130});
    loaderText_ = &kit::label(node(), "", kit::TextSize::Small, kit::QuietText);
    loaderText_->node().setName("Percent").place(Anchor::Top);
    Node& row = kit::row(node(), DotSize).place(Anchor::Bottom);
    for (const kit::Tone& tone : {kit::Red, kit::Gold, kit::Green, kit::Blue, kit::Violet}) {
        screenLoaderDots_.push_back(&row.spawn<Box>("Dot", tone.face, Box::Round).node().setSize({DotSize, DotSize}));
    }
}

void DotsLoader::showLoader() {
    if (std::exchange(isScreenLoaderStarted_, true)) {
        return;
    }
    SetLoaderText("0%");
    Seconds delay{};
    for (Node* dot : screenLoaderDots_) {
        cancelTweens(*dot);
        // With the default lag of 0.2 s, the fifth dot starts 0.8 s after the first.
        step(dot->setScale(1).setAlpha(0.8F), 1, SmallScale, delay).onComplete([dot] { pulse(*dot); });
        delay += addDelay_;
    }
}

void DotsLoader::stopLoader() {
    isScreenLoaderStarted_ = false;
    for (const Node* dot : screenLoaderDots_) {
        cancelTweens(*dot);
    }
}

void DotsLoader::SetLoaderText(std::string text) {
    loaderText_->setText(std::move(text));
}

}  // namespace pellow

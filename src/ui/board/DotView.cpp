#include "ui/board/DotView.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "model/records/Theme.h"
#include "puzzle/Level.h"

namespace pellow {
namespace {

constexpr float PlainShare = 1 / 1.5f;
constexpr int ManyColumns = 7;
constexpr float PoppedScale = 1.2f;
constexpr float PopPeriod = 0.4f;
constexpr auto CheckMark = "✓";

std::string letters(const std::vector<int>& colorNumbers) {
    std::string text;
    for (const int number : colorNumbers) {
        text += static_cast<char>('A' + number - 1);
    }
    return text;
}

}  // namespace

void DotView::onCreate() {
    label_ = &node().spawn<Text>(node().name() + "_symbol");
    label_->setOverflow().node().stretch().setActive(false);
}

void DotView::show(const Dot& dot, int gridWidth) {
    colorNumbers_ = getColorsList(dot.color);
    share_ = PlainShare * (!dot.isMultiLine() ? 1 : gridWidth < ManyColumns ? 1.14f : 1.2f);
    changed();
}

void DotView::applyTheme(const Theme& theme) {
    colors_.clear();
    for (const int number : colorNumbers_) {
        colors_.push_back(theme.dotColor(number));
    }
    label_->setColor(theme.gameBoardColor);
    changed();
}

void DotView::setSymbol(Symbol symbol) {
    if (std::exchange(symbol_, symbol) != symbol) {
        label_->setText(symbol == Symbol::CheckMark ? CheckMark : letters(colorNumbers_));
        label_->node().setActive(symbol != Symbol::None);
        layout();
    }
}

void DotView::layout() {
    const bool isSingle = symbol_ == Symbol::CheckMark || colorNumbers_.size() == 1;
    label_->setSize(node().width() * (isSingle ? 0.35f : 0.3f));
}

void DotView::setPopped(bool popped) {
    popAnim_.cancel();
    popAnim_ = tween(node()).scaleTo(popped ? PoppedScale : 1, popped ? 1.5s : 1.1s);
    popAnim_.ease(Ease::OutElastic).period(PopPeriod);
}

float DotView::diameter() const {
    return node().width() * share_;
}

void DotView::draw(Canvas& canvas) const {
    if (colors_.empty()) {
        return;
    }
    const float radius = diameter() / 2;
    const float sweep = 360.0f / static_cast<float>(colors_.size());
    canvas.fillCircle({}, radius, colors_.front());
    for (std::size_t i = 1; i < colors_.size(); ++i) {
        canvas.fillPie({}, radius, 90 + sweep * static_cast<float>(i), sweep, colors_[i]);
    }
    // Two halves curl into each other.
    if (colors_.size() == 2) {
        canvas.fillCircle({0, radius / 2}, radius / 2, colors_[0]);
        canvas.fillCircle({0, -radius / 2}, radius / 2, colors_[1]);
    }
}

}  // namespace pellow

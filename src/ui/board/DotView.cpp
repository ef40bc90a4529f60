/*
 * Draws a dot as a disc of its colours and keeps a text label on it for the symbol. show stores
 * the colour numbers and the disc's share of the cell, and applyTheme then turns the numbers into
 * colours and picks the label's outline, so they are called in that order. Sizes derive from the
 * node's width in layout and draw, and until a theme has been applied nothing is painted.
 */
#include "ui/board/DotView.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "model/records/Theme.h"
#include "puzzle/Level.h"
#include "ui/kit/Surface.h"

namespace pellow {
namespace {

constexpr float PlainShare = 1 / 1.5f;
constexpr int ManyColumns = 7;
constexpr float PoppedScale = 1.2f;
constexpr float PopPeriod = 0.4f;
constexpr auto CheckMark = "✓";
/// Shares of a cell.
constexpr float CheckMarkSize = 0.5f;
constexpr float LetterSize = 0.42f;
constexpr float LettersSize = 0.34f;
constexpr float OutlineWidth = 0.022f;
/// The share of the disc's width that its symbol may take.
constexpr float SymbolRoom = 0.86f;
constexpr float LegibleContrast = 3;

/// From 1 for equally bright colours to 21 for black and white.
float contrast(Color one, Color other) {
    // This is the WCAG contrast ratio. The 0.05 keeps black from dividing by zero, and taking the
    // larger of the ratio and its inverse makes the order of the two colours irrelevant.
    const float ratio = (kit::luminance(one) + 0.05f) / (kit::luminance(other) + 0.05f);
    return std::max(ratio, 1 / ratio);
}

/// What sets a symbol off from a disc on which it would be hard to read. Clear where it needs nothing.
Color outlineFor(Color ink, const std::vector<Color>& disc) {
    // One colour with too little contrast is enough to call for an outline, as the symbol may lie
    // across all of them.
    if (std::ranges::all_of(disc, [&](Color color) { return contrast(ink, color) >= LegibleContrast; })) {
        return Color::Clear;
    }
    return contrast(ink, Color::White) > contrast(ink, Color::Black) ? Color::White : kit::Grey.edge;
}

std::string letters(const std::vector<int>& colorNumbers) {
    std::string text;
    for (const int number : colorNumbers) {
        // Colour numbers count from 1, so {1, 3} reads "AC".
        text += static_cast<char>('A' + number - 1);
    }
    return text;
}

}  // namespace

void DotView::onCreate() {
    label_ = &node().spawn<Text>(node().name() + "_symbol");
    // Hidden to match Symbol::None, because setSymbol acts on a change alone.
    label_->node().setActive(false);
}

void DotView::show(const Dot& dot, int gridWidth) {
    colorNumbers_ = getColorsList(dot.color);
    // A plain disc takes about 0.67 of the cell, a multi-line one 0.76 on up to six columns and
    // 0.8 from seven on.
    share_ = PlainShare * (!dot.isMultiLine() ? 1 : gridWidth < ManyColumns ? 1.14f : 1.2f);
    changed();
}

void DotView::applyTheme(const Theme& theme) {
    colors_.clear();
    for (const int number : colorNumbers_) {
        colors_.push_back(theme.dotColor(number));
    }
    label_->setColor(theme.gameBoardColor);
    outline_ = outlineFor(theme.gameBoardColor, colors_);
    layout();
    changed();
}

void DotView::setSymbol(Symbol symbol) {
    if (std::exchange(symbol_, symbol) != symbol) {
        // The letters are spelt from colorNumbers_ at this moment, so show has to have run before.
        label_->setText(symbol == Symbol::CheckMark ? CheckMark : letters(colorNumbers_));
        label_->node().setActive(symbol != Symbol::None);
        layout();
    }
}

void DotView::layout() {
    const float cell = node().width();
    // Two or three letters share the room of one and are set smaller: in a cell of 100, 34 instead
    // of 42.
    const float lettersSize = colorNumbers_.size() == 1 ? LetterSize : LettersSize;
    label_->setSize(cell * (symbol_ == Symbol::CheckMark ? CheckMarkSize : lettersSize));
    label_->setOutline(outline_ == Color::Clear ? 0 : cell * OutlineWidth, outline_);
    label_->node().setSize({diameter() * SymbolRoom, cell});
}

void DotView::setPopped(bool popped) {
    popAnim_.cancel();
    // The wobble scales the whole node, symbol included, and leaves diameter() as it was. The
    // earlier tween is cancelled so that the two do not pull at one scale.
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
    // The first colour fills the full circle and the others cover their sectors, so one colour
    // needs no pie. With three, the pies start at 210 and 330 degrees and are 120 wide.
    canvas.fillCircle({}, radius, colors_.front());
    for (std::size_t i = 1; i < colors_.size(); ++i) {
        canvas.fillPie({}, radius, 90 + sweep * static_cast<float>(i), sweep, colors_[i]);
    }
    // Two halves curl into each other.
    if (colors_.size() == 2) {
        // These go over the straight border that the pie has left: for a radius of 40, circles of
        // radius 20 centred 20 above and below the middle.
        canvas.fillCircle({0, radius / 2}, radius / 2, colors_[0]);
        canvas.fillCircle({0, -radius / 2}, radius / 2, colors_[1]);
    }
}

}  // namespace pellow

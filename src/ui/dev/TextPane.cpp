#include "ui/dev/TextPane.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "engine/draw/Markup.h"
#include "ui/kit/Frames.h"

namespace pellow {
namespace {

/// A row's height for each unit of its text's size.
constexpr float LineSpacing = 4.0F / 3;
/// What fits between the margins in ordinary words at the smallest text; a row of wider letters shrinks a little.
constexpr std::size_t CaptionColumns = 63;

std::size_t columnsAt(float textSize) {
    return static_cast<std::size_t>(CaptionColumns * kit::TextSize::Caption / textSize);
}

/// Where the row that starts at `from` ends: at a line break, else after the last blank of the `columns` that fit.
std::size_t rowEnd(std::u32string_view text, std::size_t from, std::size_t columns) {
    const std::u32string_view ahead = text.substr(from, columns + 1);
    if (const std::size_t lineBreak = ahead.find(U'\n'); lineBreak != ahead.npos) {
        return from + lineBreak;
    }
    if (ahead.size() <= columns) {
        return text.size();
    }
    const std::size_t blank = ahead.rfind(U' ', columns - 1);
    return from + (blank != ahead.npos && blank > columns / 2 ? blank + 1 : columns);
}

/// Each row names its own colours, since a tag may have been opened many rows above.
std::string rowMarkup(const StyledText& text, std::size_t from, std::size_t to) {
    std::string row;
    for (std::size_t end = from; from < to; from = end) {
        const std::optional<Color> color = text.styles[from].color;
        while (end < to && text.styles[end].color == color) {
            ++end;
        }
        const std::string run = encodeUtf8(std::u32string_view(text.characters).substr(from, end - from));
        row += color ? fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", color->r, color->g, color->b, run) : run;
    }
    return row;
}

std::vector<std::string> rowsOf(const StyledText& text, std::size_t columns) {
    std::vector<std::string> rows;
    for (std::size_t from = 0; from < text.characters.size();) {
        const std::size_t to = rowEnd(text.characters, from, columns);
        rows.push_back(rowMarkup(text, from, to));
        from = text.characters[to] == U'\n' ? to + 1 : to;
    }
    return rows;
}

}  // namespace

void TextPane::onCreate() {
    const auto makeRow = [this](Node& row) {
        Text& line = kit::label(row, "", textSize_, kit::TextColor, Align::MiddleLeft);
        line.setRich(markup_ == Markup::Colors).node().stretch();
        return [this, &line](int index) { line.setText(rows_[index]); };
    };
    list_ = &kit::list(node());
    list_->setRows(textSize_ * LineSpacing, makeRow, 0, Insets::all(kit::Gap));
    placeholderNode_ = &kit::paragraph(node(), placeholder_, kit::TextSize::Small, kit::QuietText).node();
    placeholderNode_->stretch(Insets::all(kit::Margin));
    placeholderNode_->setActive(!placeholder_.empty());
}

void TextPane::setText(std::string text) {
    text_ = std::move(text);
    const StyledText styled = markup_ == Markup::Colors ? StyledText::rich(text_, textSize_) : StyledText::plain(text_);
    rows_ = rowsOf(styled, columnsAt(textSize_));
    list_->setCount(rows_.size());
    list_->scrollTo(0);
    placeholderNode_->setActive(rows_.empty() && !placeholder_.empty());
}

}  // namespace pellow

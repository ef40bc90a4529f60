#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace pellow {

class Text;
struct Dot;
struct Theme;

/// The disc of a dot, in one, two or three colours, with the symbol on it. Its node covers the dot's cell.
class DotView : public Component {
public:
    enum class Symbol { None, Letters, CheckMark };

    /// A multi-line dot is drawn larger, and more so on a board with many columns.
    void show(const Dot& dot, int gridWidth);
    void applyTheme(const Theme& theme);
    /// Letters name the dot's colours for players who cannot tell them apart.
    void setSymbol(Symbol symbol);
    /// Swells, or goes back to its size, with a wobble.
    void setPopped(bool popped);

    const std::vector<Color>& colors() const { return colors_; }
    float diameter() const;

    void draw(Canvas& canvas) const override;

private:
    void onCreate() override;
    void layout() override;

    std::vector<int> colorNumbers_;
    std::vector<Color> colors_;
    /// The diameter as a share of the cell.
    float share_ = 0;
    Symbol symbol_ = Symbol::None;
    Text* label_ = nullptr;
    Color outline_ = Color::Clear;
    Tween popAnim_;
};

}  // namespace pellow

#pragma once

#include <functional>
#include <string>

#include "base/Color.h"
#include "engine/scene/Node.h"
#include "ui/kit/Look.h"

namespace pellow {
class Text;
class TextInput;
}  // namespace pellow

// The dense, flat parts that the race controls are made of.
namespace pellow::dev {

// The kit's colours, in the darker shades that let many controls sit close together.
inline constexpr Color Background = kit::BackgroundBottom.withAlpha(0.97F);
inline constexpr Color Panel = kit::CardColor;
inline constexpr Color ButtonTint = kit::Slate.face;
inline constexpr Color AccentTint = kit::Green.edge;  ///< Main actions, and the selected mode.
inline constexpr Color WarnTint = kit::Red.edge;      ///< Actions that end something.
inline constexpr Color Ink = kit::TextColor;
inline constexpr Color Faint = kit::QuietText;
inline constexpr Color Handle = kit::CardEdge;

struct StepperRange {
    double initial;
    double step;
    double min;
    double max;
};

/// A number to type or to nudge. Only nudging keeps it within its range.
class Stepper : public Component {
public:
    Stepper(TextInput& input, StepperRange range) : input_(input), range_(range) {}

    /// The initial value stands in for a text that is no number.
    double Num() const;
    // The whole part of the number, and of a thousand times it. They throw std::out_of_range when that does not fit.
    int whole() const;
    std::int64_t thousandths() const;
    void set(double value);
    void nudge(int direction);

private:
    void onCreate() override;

    TextInput& input_;
    StepperRange range_;
};

/// Adds a row to a column; what is then added to the row shares its width by weight. Its buttons work only while there
/// is developer access.
class ControlRow {
public:
    explicit ControlRow(Node& column);

    ControlRow& button(const std::string& text, float weight, std::function<void()> action, Color tint = ButtonTint);
    Text& label(std::string text, float weight);
    /// The driver knows its parts as "Input <name>", "Btn - <name>" and "Btn + <name>".
    Stepper& stepper(const std::string& name, float weight, StepperRange range);

private:
    /// A weight of 0 keeps the button's own width.
    Node& addButton(const std::string& text, float weight, std::function<void()> action, Color tint);
    Node& nudgeButton(const std::string& text, std::function<void()> action);

    Node& row_;
};

/// Adds a heading to a column, and answers the first row beneath it.
ControlRow controlSection(Node& column, const std::string& title);
/// A flat button named "Btn <text>".
Node& flatButton(Node& parent, const std::string& text, float textSize, Color tint, std::function<void()> action);

}  // namespace pellow::dev

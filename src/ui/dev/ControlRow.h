#pragma once

#include <functional>
#include <string>

#include "base/Color.h"
#include "engine/scene/Node.h"

namespace pellow {
class Text;
class TextInput;
}  // namespace pellow

// The dense, flat parts that the race controls are made of.
namespace pellow::dev {

inline constexpr Color Background = Color::hex(0x12141C).withAlpha(0.97F);
inline constexpr Color Panel = Color::hex(0x212633);
inline constexpr Color ButtonTint = Color::hex(0x38455C);
inline constexpr Color AccentTint = Color::hex(0x297361);  ///< Main actions, and the selected mode.
inline constexpr Color WarnTint = Color::hex(0x733838);    ///< Actions that end something.
inline constexpr Color Ink = Color::hex(0xEBF0F7);
inline constexpr Color Faint = Color::hex(0x9EABBF);
inline constexpr Color Handle = Color::hex(0x61738F);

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

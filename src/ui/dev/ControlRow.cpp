/*
 * Builds the rows of flat buttons, labels and number fields for the race controls, and turns the
 * typed numbers into values. A ControlRow adds its parts to one row node, whose Stack shares out
 * the width. A Stepper sits on the same node as its text input and keeps no number of its own: the
 * text is the only state, so typing, set() and nudge() all end there, and reading parses it
 * afresh.
 */
#include "ui/dev/ControlRow.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/kit/Basics.h"

namespace pellow::dev {
namespace {

constexpr float RowHeight = kit::Target;
constexpr float SectionHeight = 62;
constexpr float Spacing = 10;
constexpr float Corner = 16;
constexpr Color InputFill = kit::WellColor;
/// Far too short for a number that would overflow a double.
constexpr std::size_t LongestNumber = 30;

template <class Integer>
Integer wholePart(double value) {
    // The lowest value is a power of two, so that a double holds both limits exactly.
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // The lower test truncates first because the cast drops the fraction too. For int,
    // -2147483648.5 passes as -2147483648 and 2147483647.9 as 2147483647, while 2147483648 throws.
    // The test must precede the cast, since casting a value out of range is undefined.
    if (std::trunc(value) < Lowest || value >= -Lowest) {
        throw std::out_of_range(fmt::format("{} does not fit a {}-bit number", value, 8 * sizeof(Integer)));
    }
    return static_cast<Integer>(value);
}

}  // namespace

void Stepper::onCreate() {
    // Only the characters are filtered, not their order: "1e5" becomes "15", while "1-2" stays and
    // is left to parseDouble().
    input_.setMaxLength(LongestNumber).onChanged.connect(*this, [this](std::string typed) {
        std::erase_if(typed, [](char c) { return (c < '0' || c > '9') && c != '.' && c != '-'; });
        input_.setText(typed);
    });
    set(range_.initial);
}

double Stepper::Num() const {
    return parseDouble(input_.text()).value_or(range_.initial);
}

int Stepper::whole() const {
    return wholePart<int>(Num());
}

std::int64_t Stepper::thousandths() const {
    return wholePart<std::int64_t>(Num() * 1000);
}

// Rounds to two decimals, so a step finer than 0.01 can get lost: 1 nudged by 0.004 is 1 again.
void Stepper::set(double value) {
    input_.setText(numberText(roundTo(value, 2)));
}

void Stepper::nudge(int direction) {
    // A text that is no number counts as the minimum here, not as the initial value as in Num().
    // With step 1 and a range of 0 to 10, a lone minus sign goes up to 1, and a typed 50 goes down
    // to 10.
    const double value = parseDouble(input_.text()).value_or(range_.min);
    set(std::clamp(value + direction * range_.step, range_.min, range_.max));
}

ControlRow::ControlRow(Node& column) : row_(column.addChild("Row").setHeight(RowHeight)) {
    row_.add<Stack>(Axis::Horizontal, StackStyle{.spacing = Spacing, .fill = true});
}

ControlRow& ControlRow::button(const std::string& text, float weight, std::function<void()> action, Color tint) {
    addButton(text, weight, std::move(action), tint);
    return *this;
}

Node& ControlRow::addButton(const std::string& text, float weight, std::function<void()> action, Color tint) {
    // Access is asked for at each press, so a button made while there was access does nothing once
    // it is gone.
    const auto gated = [action = std::move(action)] {
        if (ColorRaceBootstrap::HasAccess()) {
            action();
        }
    };
    Node& button = flatButton(row_, text, 30, tint, gated);
    return weight > 0 ? kit::grow(button, weight) : button;
}

Node& ControlRow::nudgeButton(const std::string& text, std::function<void()> action) {
    return addButton(text, 0, std::move(action), ButtonTint).setWidth(kit::Target);
}

Text& ControlRow::label(std::string text, float weight) {
    Text& label = kit::label(row_, std::move(text), kit::TextSize::Caption, Faint, Align::MiddleLeft).setWrap();
    kit::grow(label.node(), weight);
    return label;
}

Stepper& ControlRow::stepper(const std::string& name, float weight, StepperRange range) {
    Node& field =
        kit::grow(row_.spawn<Box>("Input " + name, InputFill, Corner).setOutline(2, ButtonTint).node(), weight);
    auto& input = field.add<TextInput>(TextInput::Style{.textSize = 30, .text = Ink, .padding = 16});
    auto& stepper = field.add<Stepper>(input, range);
    const auto down = [&stepper] { stepper.nudge(-1); };
    const auto up = [&stepper] { stepper.nudge(+1); };
    // The nudges keep a whole target however narrow the row makes the field.
    nudgeButton("-", down).setName("Btn - " + name).setSiblingIndex(field.siblingIndex());
    // Plus stays where it is added, after the field; minus had to be moved to the field's index to
    // stand before it.
    nudgeButton("+", up).setName("Btn + " + name);
    return stepper;
}

ControlRow controlSection(Node& column, const std::string& title) {
    kit::label(column, title, 38, Ink, Align::LowerLeft).node().setName("Section " + title).setHeight(SectionHeight);
    return ControlRow(column);
}

Node& flatButton(Node& parent, const std::string& text, float textSize, Color tint, std::function<void()> action) {
    Node& button = parent.spawn<Box>("Btn " + text, tint, Corner).node();
    button.add<Button>(std::move(action));
    kit::label(button, text, textSize, Ink).node().stretch({.left = 8, .right = 8});
    return button;
}

}  // namespace pellow::dev

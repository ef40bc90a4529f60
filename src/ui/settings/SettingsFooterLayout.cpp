#include "ui/settings/SettingsFooterLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Layout.h"
#include "ui/shell/HomeLink.h"

namespace pellow {
namespace {

constexpr float footerClearance = 60;
constexpr float Tolerance = 0.001F;

}  // namespace

void SettingsFooterLayout::lateUpdate() {
    const HomeLink* home = HomeLink::find();
    if (!home || content_.height() <= 0) {
        return;
    }
    // Measured to where the bar rests, or the list would swell behind each dialog that sends the bar away.
    const Node& bar = home->bottomBar();
    const float barTop = bar.toWorld(Vec2{0, bar.height()} - bar.offset()).y;
    const float room = node().parent()->worldRect().max().y - barTop - footerClearance;
    // A list that holds less than the room spreads its cards down to the bar, and one that holds more shrinks.
    if (auto* stack = content_.get<Stack>(); stack && room > 0 && std::abs(stack->style().least - room) > 0.5F) {
        StackStyle style = stack->style();
        style.least = room;
        stack->setStyle(style);
        content_.layoutNow();
    }
    const float scale = std::min(room / content_.height(), 1.0F);
    if (room > 0 && std::abs(scale - content_.scale().y) > Tolerance) {
        content_.setScale(scale);
        layoutChanged();
    }
}

void SettingsFooterLayout::layout() {
    const float scale = content_.scale().y;
    content_.setWidth(node().width() / scale);
    node().setHeight(content_.height() * scale);
}

}  // namespace pellow

#include "ui/settings/SettingsFooterLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/ScrollView.h"
#include "ui/kit/Frames.h"
#include "ui/shell/HomeLink.h"

namespace pellow {
namespace {

constexpr float footerClearance = 60;
constexpr float Tolerance = 0.001F;

}  // namespace

void SettingsFooterLayout::lateUpdate() {
    if (content_.height() <= 0) {
        return;
    }
    const float room = node().parent()->worldRect().max().y - foot();
    // A list that holds less than the room lets its rows grow into it, and one that holds more shrinks.
    if (room > 0) {
        kit::fillWithRows(content_, room);
    }
    const float scale = std::min(room / content_.height(), 1.0F);
    if (room > 0 && std::abs(scale - content_.scale().y) > Tolerance) {
        content_.setScale(scale);
        layoutChanged();
    }
}

float SettingsFooterLayout::foot() const {
    if (const HomeLink* home = HomeLink::find(); home && underTabBar_) {
        // Measured to where the bar rests, or the list would swell behind each dialog that sends the bar away.
        const Node& bar = home->bottomBar();
        return bar.toWorld(Vec2{0, bar.height()} - bar.offset()).y + footerClearance;
    }
    // Elsewhere the list has the whole of its view.
    const ScrollView* view = node().getInParents<ScrollView>();
    return view ? view->node().worldRect().y : node().parent()->worldRect().y;
}

void SettingsFooterLayout::layout() {
    const float scale = content_.scale().y;
    content_.setWidth(node().width() / scale);
    node().setHeight(content_.height() * scale);
}

}  // namespace pellow

/*
 * Turns a horizontal scroll view into pages by making the snap distance one view width. layout()
 * keeps the snap, the first page's width and the content's width in step, and page nodes follow
 * through their anchors. The scroll position decides page_, from which onPageChanged is emitted.
 */
#include "engine/widgets/Pager.h"

#include "base/Numbers.h"

namespace pellow {

void Pager::onCreate() {
    ScrollView::onCreate();
    // Pages are anchored in multiples of this node's width, so they follow the view's size by themselves.
    firstPage_ = &content()
                      .addChild("Pages")
                      .setAnchors(Anchor::BottomLeft, Anchor::TopLeft)
                      .setPivot(Anchor::Left)
                      .setInsets({});
    onScroll.connect(*this, [this] {
        // A scroll of 700 with a snap of 400 is 1.75 pages and counts as page 2. Without pages the
        // result stays 0.
        const int page = std::clamp(roundToInt(scroll() / snap()), 0, std::max(pageCount_ - 1, 0));
        if (std::exchange(page_, page) != page) {
            onPageChanged.emit(page);
        }
    });
}

void Pager::setPageCount(int count) {
    pageCount_ = count;
    layout();
}

Node& Pager::addPage(int index) {
    setPageCount(std::max(pageCount_, index + 1));
    Node& page = firstPage_->addChild("Page");
    placePage(page, index);
    return page;
}

void Pager::placePage(Node& page, int index) const {
    page.setAnchors({index, 0}, {index + 1, 1}).setInsets({});
}

void Pager::showPage(int index, Seconds duration) {
    // Brings the content's width and the snap up to date before the scroll target is set.
    layout();
    scrollTo(static_cast<float>(index) * viewLength(), duration);
}

void Pager::layout() {
    const float width = viewLength();
    // Compared before setSnap() overwrites the old width. After a resize the old offset would lie
    // between pages, so the view returns to page_ at the new width.
    const bool resized = width != snap();
    setSnap(width);
    firstPage_->setWidth(width);
    content().setWidth(width * static_cast<float>(pageCount_));
    if (resized) {
        scrollTo(static_cast<float>(page_) * width);
    }
    ScrollView::layout();
}

float Pager::restingPlace(float velocity) const {
    constexpr float FlickSpeed = 400;
    const float pages = scroll() / snap();
    // A slow release settles on the nearest page, a flick on the next in its direction: from 1.2
    // pages, a positive velocity leads to 2 and a negative one to 1.
    if (std::abs(velocity) < FlickSpeed) {
        return std::round(pages) * snap();
    }
    return (velocity > 0 ? std::ceil(pages) : std::floor(pages)) * snap();
}

}  // namespace pellow

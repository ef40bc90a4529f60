#pragma once

#include "engine/widgets/ScrollView.h"

namespace pellow {

/// Pages side by side, each as large as the view; a swipe turns one.
class Pager : public ScrollView {
public:
    Pager() : ScrollView(Axis::Horizontal) {}

    /// Pages need no node: whoever has many can keep only those near `page`.
    void setPageCount(int count);
    int pageCount() const { return pageCount_; }
    /// Adds a node that covers the page with this index, which is counted in if it is new.
    Node& addPage(int index);
    /// Moves a page's node to another index.
    void placePage(Node& page, int index) const;

    /// The page that fills most of the view.
    int page() const { return page_; }
    void showPage(int index, Seconds duration = {});

    Signal<int> onPageChanged;

private:
    void onCreate() override;
    void layout() override;
    float restingPlace(float velocity) const override;

    int pageCount_ = 0;
    int page_ = 0;
    Node* firstPage_ = nullptr;
};

}  // namespace pellow

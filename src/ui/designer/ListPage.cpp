/*
 * Builds the common page of the designer's lists and fills it with rows. onCreate makes the title,
 * the list and a hidden notice for an empty list; a screen then adds an optional header and bottom
 * button, and layout() fits the list between them. A row carries its id in a hidden field, which
 * idAt() reads back when one of its buttons reports an index. The free functions at the end
 * prepare parts of a row: its buttons, its date and its badge.
 */
#include "ui/designer/ListPage.h"

#include "store/DatabaseManager.h"
#include "ui/kit/Frames.h"

namespace pellow::designer {
namespace {

constexpr Color GreenButton = kit::Green.face;
constexpr Color PurpleButton = kit::Violet.face;
/// A pack that is no longer new, but not yet old.
constexpr Color OrangeBadge = kit::Gold.edge;
constexpr Color RedBadge = kit::Red.face;

}  // namespace

ListPage::ListPage(std::string title, ListRowLayout rows, kit::Action onBack, ListViewZembra::Order order)
    : title_(std::move(title)), rows_(rows), onBack_(std::move(onBack)), order_(order) {}

void ListPage::onCreate() {
    const kit::Page page = kit::page(node(), title_);
    kit::backButton(page, "OnBtnBack", onBack_);
    titleText_ = &page.title;
    body_ = &page.body;
    list_ = &page.body.addChild("Rows").stretch().add<ListViewZembra>(rows_, order_);
    empty_ = &kit::emptyState(list_->node(), "", "");
    empty_->node().setActive(false);
}

// Must run before showHeader() or showPackHeader(), which use header_ unchecked. clear() and
// layout() also work on a page without a header.
void ListPage::addHeader(ListRowLayout layout, kit::Action onImageClick) {
    header_ = &body_->addChild("Owner")
                   .dockTop(layout.height(), kit::Gap, kit::Margin)
                   .add<ListViewZembraItemComponent>(layout);
    header_->setColors(kit::WellColor, kit::TextColor);
    header_->onLeftImage1Click.connect(*this, std::move(onImageClick));
    header_->node().setActive(false);
}

void ListPage::addButton(std::string name, std::string text, kit::Tone tone, kit::Action action) {
    kit::button(*body_, std::move(name), std::move(text), tone, std::move(action))
        .node()
        .place(Anchor::Bottom, {0, kit::Margin}, {kit::DialogWidth, kit::ButtonHeight});
    // Makes layout() keep the list's last rows clear of the button.
    hasButton_ = true;
}

void ListPage::layout() {
    // list_ is null until onCreate has run. A hidden header takes no room: the list then starts at
    // 0 instead of the header's height plus one gap.
    if (list_) {
        list_->node().stretch({.top = header_ && header_->node().active() ? header_->node().height() + kit::Gap : 0,
                               .bottom = hasButton_ ? kit::ButtonHeight + kit::Margin + kit::Gap : 0});
    }
}

void ListPage::add(Row row) {
    // Counted before the row goes in, so the first row of an empty list is numbered "1".
    row.rowIndex = std::to_string(list_->Items().size() + 1);
    list_->Add(std::move(row));
}

void ListPage::showHeader(const Row& row, int avatar) {
    header_->LImage1()->setAvatar(avatar);
    header_->SetData(row);
    header_->node().setActive(true);
}

// Looks the pack up in the local database. For a pack of the player's own, the name and avatar
// come from the profile, and a player without a first name appears as "You". For another
// designer's pack, the stored name is used and the avatar is 0.
std::string ListPage::showPackHeader(const std::string& packId) {
    const auto pack = DatabaseManager::instance().GetDesignedLevelPackById(packId);
    if (!pack) {
        header_->node().setActive(false);
        return {};
    }
    // An own pack is stored without its creator's name.
    const bool own = pack->creatorId == playerId();
    const std::string& ownName = globals().userProfile->firstName;
    const std::string creator = !own ? pack->firstName : ownName.empty() ? "You" : ownName;
    showHeader({.leftImage1Url = socialThumbnailUrl(pack->facebookId.value_or("")),
                .leftText1 = pack->title,
                .leftText2 = Texts::designedBy + (": " + creator)},
               own ? playerAvatar() : 0);
    return pack->creatorId;
}

void ListPage::showEmpty(std::string icon, std::string message) {
    empty_->set(std::move(icon), std::move(message)).node().setActive(true);
}

void ListPage::clear() {
    list_->Clear();
    empty_->node().setActive(false);
    if (header_) {
        header_->node().setActive(false);
    }
}

// The first button is the leaderboard and the second the green one, so onButton1 and onButton2
// must be connected in that sense.
Row rankedRow(std::string id, std::string title, std::string greenButtonText) {
    return {.leftText1 = std::move(title),
            .buttonText = Texts::leaderboard,
            .buttonColor = PurpleButton,
            .buttonTextNew = std::move(greenButtonText),
            .buttonColorNew = GreenButton,
            .hiddenField1 = std::move(id)};
}

std::string datedText(std::string_view label, std::string_view storedDate) {
    const auto date = parseDesignerDate(storedDate);
    return date ? std::string(label) + " " + date->format("d MMMM, yyyy") : "";
}

void setNewBadge(Row& row, std::string_view updatedAt, bool hasUnplayedLevels) {
    const PackAge age = packAge(updatedAt);
    row.bannerString = "NEW";
    // Text and colour are set in any case; this flag alone decides whether the badge shows. A pack
    // between new and old gets an orange badge while it has unplayed levels, and none once they
    // are all played.
    row.bannerImageState = hasUnplayedLevels && age != PackAge::Old;
    row.bannerImageColor = age == PackAge::New ? RedBadge : OrangeBadge;
}

}  // namespace pellow::designer

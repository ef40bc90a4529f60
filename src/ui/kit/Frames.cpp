#include "ui/kit/Frames.h"

namespace pellow::kit {
namespace {

constexpr float RibbonHeight = 140;
constexpr float RibbonEdge = 12;
constexpr float DialogPadding = 60;
/// An empty list's picture: the halo around its disc is a faint ring of the card's edge.
constexpr float HaloAlpha = 0.35F;
constexpr float CloseSize = Target;
/// From the panel's top right corner to the centre of its close button.
constexpr float CloseInset = 26;
/// A long title stops this far short of each side, so that it keeps clear of the close button.
constexpr float RibbonClearance = CloseInset + CloseSize / 2 + Margin;

/// Keeps a dialog's ribbon around its title, and the body clear of the ribbon.
class DialogFrame : public Component {
public:
    DialogFrame(Node& ribbon, Text& title, Node& body) : ribbon_(ribbon), title_(title), body_(body) {}

private:
    void layout() override {
        const bool titled = !title_.text().empty();
        const float width = node().width();
        // A narrow panel, such as one not yet laid out, gives the ribbon its least width.
        const float least = width * 0.62F;
        const float most = std::max(width - 2 * RibbonClearance, least);
        ribbon_.setActive(titled).setWidth(std::clamp(title_.preferredSize().x + 4 * Gap, least, most));
        const float top = DialogPadding + (titled ? RibbonHeight / 2 : 0);
        body_.dockTop(body_.height(), top, DialogPadding).layoutNow();
        node().setHeight(top + body_.height() + DialogPadding);
    }

    Node& ribbon_;
    Text& title_;
    Node& body_;
};

/// Keeps a scrolling column at least as high as its view, so that a column that holds less than the view spreads its
/// parts down the view rather than leaving the foot of the view empty.
class FillsView : public Component {
public:
    explicit FillsView(Node& view) : view_(view) {}

private:
    // The view's height is read each frame, for a resize does not lay the column out again.
    void lateUpdate() override {
        auto* stack = node().get<Stack>();
        if (stack && stack->style().least != view_.height()) {
            StackStyle style = stack->style();
            style.least = view_.height();
            stack->setStyle(style);
        }
    }

    Node& view_;
};

}  // namespace

Dialog dialog(Node& screen, std::string title, Tone tone, float width) {
    Box& dim = backdrop(screen);
    Node& panel =
        card(screen, CardCorner).setOutline(6, CardEdge).node().setName(std::string(DialogCardName)).setWidth(width);
    Node& body = column(panel, 36).setName("Body").setWidth(width - 2 * DialogPadding);

    Node& ribbon = panel.spawn<Box>("Ribbon", tone.edge, Corner).node().setAnchor(Anchor::Top).setHeight(RibbonHeight);
    Box& face = ribbon.spawn<Box>("Face", tone.face, Corner);
    face.node().stretch({.bottom = RibbonEdge});
    Text& heading =
        label(face.node(), std::move(title), TextSize::Heading, tone.face == Gold.face ? WellColor : TextColor);
    heading.node().setName("Title").stretch({.left = Gap, .right = Gap});

    panel.add<DialogFrame>(ribbon, heading, body);
    return {dim, panel, body, heading, face};
}

ExButton& closeButton(const Dialog& dialog, std::string name, Action action) {
    auto& close =
        iconButton(dialog.panel, std::move(name), "close", Red, std::move(action), CloseSize).setRadius(Box::Round);
    close.setMargin(12).node().setAnchor(Anchor::TopRight).setOffset({-CloseInset, -CloseInset});
    return close;
}

Page page(Node& screen, std::string title, float bottomInset) {
    Box& back = background(screen);
    Node& body = screen.addChild("Body").stretch({.top = HeaderHeight, .bottom = bottomInset});
    Box& header = screen.spawn<Box>("Header", CardColor);
    header.node().dockTop(HeaderHeight);
    Text& heading = label(header.node(), std::move(title), TextSize::Title);
    heading.node().setName("Title").stretch({.left = Margin + Target, .right = Margin + Target});
    return {back, header, heading, body};
}

Icon& backButton(const Page& page, std::string name, Action action) {
    Icon& arrow = flatButton(page.header.node(), std::move(name), "arrow_back_ios_new", std::move(action));
    arrow.node().setAnchor(Anchor::Left).setOffset({Gap + Target / 2, 0});
    return arrow;
}

Node& scrollColumn(Node& parent, float spacing, Insets padding) {
    auto& view = parent.addChild("Scroll").stretch().add<ScrollView>();
    view.setBarColor(CardEdge);
    const StackStyle style{.spacing = spacing, .padding = padding, .fill = true, .fit = true};
    return view.content().add<Stack>(Axis::Vertical, style).node();
}

Node& areaColumn(Node& area, float spacing, Insets padding) {
    Node& column = area.addChild("Column").stretch();
    column.add<Stack>(Axis::Vertical,
                      StackStyle{.spacing = spacing, .padding = padding, .gravity = Anchor::Top, .fill = true});
    return column;
}

Node& pageColumn(Node& parent, float spacing, Insets padding) {
    Node& column = scrollColumn(parent, spacing, padding);
    column.attach(std::make_unique<FillsView>(*column.parent()));
    return column;
}

RecyclingList& list(Node& parent) {
    auto& list = parent.addChild("List").stretch().add<RecyclingList>();
    list.setBarColor(CardEdge);
    return list;
}

void EmptyState::onCreate() {
    const float halo = pictureSize_;
    const float dot = halo * 40 / PictureSize;
    Node& picture = node().addChild("Picture").setSize({halo, halo});
    picture.add<KeepSize>();
    halo_ = &picture.spawn<Box>("Halo", CardEdge.withAlpha(HaloAlpha), Box::Round);
    halo_->node().stretch();
    const float discSize = halo * 240 / PictureSize;
    disc_ = &picture.spawn<Box>("Disc", CardColor, Box::Round);
    Node& disc = disc_->node().place(Anchor::Center, {}, {discSize, discSize});
    // Two of the game's dots on the halo, as if a line were still to be drawn between them.
    const float rim = halo / 2 * 0.7071F;
    picture.spawn<Box>("Dot", Blue.face, Box::Round).node().place(Anchor::Center, {rim, rim}, {dot, dot});
    picture.spawn<Box>("Dot", Green.face, Box::Round).node().place(Anchor::Center, {-rim, -rim}, {dot, dot});
    icon_ = &icon(disc, "", halo * 132 / PictureSize, QuietText);
    message_ = &paragraph(node(), "", TextSize::Body, QuietText);
}

EmptyState& EmptyState::set(std::string icon, std::string message) {
    icon_->setIcon(std::move(icon));
    message_->setText(std::move(message));
    return *this;
}

void EmptyState::setColors(Color edge, Color card, Color quiet) {
    halo_->setColor(edge.withAlpha(HaloAlpha));
    disc_->setColor(card);
    icon_->setColor(quiet);
    message_->setColor(quiet);
}

ExButton& EmptyState::addAction(std::string name, std::string text, Tone tone, Action action) {
    ExButton& shown = button(node(), std::move(name), std::move(text), tone, std::move(action));
    shown.node().add<KeepSize>();
    return shown;
}

EmptyState& emptyState(Node& parent, std::string icon, std::string message, float pictureSize) {
    return column(parent, Margin)
        .setName("EmptyState")
        .setWidth(760)
        .add<EmptyState>(pictureSize)
        .set(std::move(icon), std::move(message));
}

}  // namespace pellow::kit

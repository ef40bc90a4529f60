#include "ui/kit/Frames.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Viewport.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

/// Marks a row that may grow: it remembers the height that it was made with.
struct Roomy : Component {
    Roomy(float height, Node* art, bool takesTheRest = false) : height(height), art(art), takesTheRest(takesTheRest) {}
    float height;
    Node* art;
    /// It is the part of its page that takes what a taller window adds.
    bool takesTheRest;
};

/// A row keeps to this much taller than it was made while the gaps of its page widen.
constexpr float MostRowGrowth = 0.5F;
/// What the rows leave is shared among the gaps between a page's parts, which widen by this at most.
constexpr float MostGapGrowth = Margin;
/// What the widest gaps leave stays at the foot up to this; the rows take the rest, up to this much more of their
/// height.
constexpr float MostFootRoom = Margin;
constexpr float MostFurtherGrowth = 0.5F;

/// The spacing that a page's column was made with.
struct MadeSpacing : Component {
    explicit MadeSpacing(float spacing) : spacing(spacing) {}
    float spacing;
};

void findRoomyRows(Node& node, std::vector<std::pair<Node*, const Roomy*>>& rows) {
    if (!node.active()) {
        return;
    }
    if (const Roomy* roomy = node.get<Roomy>()) {
        rows.emplace_back(&node, roomy);
    }
    for (const auto& child : node.children()) {
        findRoomyRows(*child, rows);
    }
}

/// The parts of a haloed picture, as an empty list shows it.
struct Halo {
    Node& picture;
    Box& halo;
    Box& disc;
    Icon& icon;
};

Halo halo(Node& parent, float size) {
    const float dot = size * 40 / EmptyState::PictureSize;
    Node& picture = parent.addChild("Picture").setSize({size, size});
    picture.add<KeepSize>();
    Box& ring = picture.spawn<Box>("Halo", CardEdge.withAlpha(HaloAlpha), Box::Round);
    ring.node().stretch();
    const float discSize = size * 240 / EmptyState::PictureSize;
    Box& disc = picture.spawn<Box>("Disc", CardColor, Box::Round);
    disc.node().place(Anchor::Center, {}, {discSize, discSize});
    // Two of the game's dots on the halo, as if a line were still to be drawn between them.
    const float rim = size / 2 * 0.7071F;
    picture.spawn<Box>("Dot", Blue.face, Box::Round).node().place(Anchor::Center, {rim, rim}, {dot, dot});
    picture.spawn<Box>("Dot", Green.face, Box::Round).node().place(Anchor::Center, {-rim, -rim}, {dot, dot});
    Icon& glyph = icon(disc.node(), "", size * 132 / EmptyState::PictureSize, QuietText);
    return {picture, ring, disc, glyph};
}

/// The head of a page, which takes the height that its column leaves, and scales its picture to it.
class Stage : public Component {
public:
    Stage(Node& picture, float most) : picture_(picture), most_(most) {}

    float most() const { return most_; }

private:
    void layout() override { picture_.setScale(node().height() / most_); }

    Node& picture_;
    float most_;
};

/// What a page's column holds that may grow, and the height that it would take if nothing had grown.
struct PageParts {
    PageParts(Node& column, const Stack& stack) {
        const MadeSpacing* made = column.get<MadeSpacing>();
        spacing = made ? made->spacing : column.add<MadeSpacing>(stack.style().spacing).spacing;
        natural = column.height() - static_cast<float>(gaps(column)) * (stack.style().spacing - spacing);
        for (const auto& child : column.children()) {
            if (const Stage* stage = child->get<Stage>()) {
                stages.emplace_back(child.get(), stage);
                natural -= child->active() ? child->height() + spacing : 0;
            }
        }
        findRoomyRows(column, rows);
        for (const auto& [row, roomy] : rows) {
            rowsMade += roomy->height;
            natural -= row->height() - roomy->height;
        }
    }

    /// The spaces between the parts that show.
    static int gaps(const Node& column) {
        const auto shown = std::ranges::count_if(
            column.children(), [](const auto& child) { return child->active() && !child->ignoresLayout(); });
        return std::max(static_cast<int>(shown) - 1, 0);
    }

    float spacing = 0;
    float natural = 0;
    float rowsMade = 0;
    std::vector<std::pair<Node*, const Stage*>> stages;
    std::vector<std::pair<Node*, const Roomy*>> rows;
};

/// Lets a page's rows grow into the height of its view.
class FillsView : public Component {
public:
    explicit FillsView(Node& view) : view_(view) {}

private:
    // The view's height is read each frame, for a resize does not lay the column out again.
    void lateUpdate() override { fillWithRows(node(), view_.height()); }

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

Node& listColumn(Node& parent, float spacing, Insets padding) {
    Node& column = scrollColumn(parent, spacing, padding);
    column.getInParents<ScrollView>()->node().add<RowList>();
    return column;
}

Node& pageColumn(Node& parent, float spacing, Insets padding) {
    Node& column = scrollColumn(parent, spacing, padding);
    column.attach(std::make_unique<FillsView>(*column.parent()));
    return column;
}

Node& roomy(Node& row, Node* art) {
    return row.add<Roomy>(row.height(), art).node();
}

Node& grows(Node& part, Node* art) {
    part.add<TakesTheRest>();
    return part.add<Roomy>(part.height(), art, true).node();
}

Node& stage(Node& column, std::string icon, float most) {
    Node& stage = column.addChild("Stage").setHeight(0).setActive(false);
    Halo picture = halo(stage, most);
    picture.icon.setIcon(std::move(icon));
    stage.add<Stage>(picture.picture, most);
    return stage;
}

float addedHeight() {
    return std::max(engine().canvas().height() - Viewport::ReferenceSize.y, 0.0F);
}

void fillWithRows(Node& column, float room) {
    auto* stack = column.get<Stack>();
    if (!stack) {
        return;
    }
    const PageParts parts(column, *stack);
    // The rows and gaps are fitted to the room that the page would have at 9:16.
    float added = std::clamp(room - parts.natural, 0.0F, addedHeight());
    float spare = room - added - parts.natural;
    bool changed = false;
    const float widest = column.width() - stack->style().padding.left - stack->style().padding.right;
    for (const auto& [node, stage] : parts.stages) {
        float height = std::min(spare - parts.spacing, stage->most());
        if (height >= stage->most() / 2) {
            spare -= height + parts.spacing;
            const float more = std::clamp(added, 0.0F, std::max(widest - height, 0.0F));
            height += more;
            added -= more;
        } else {
            // Shown by what a taller window adds alone, it keeps the rows as they are at 9:16.
            height = std::min(added - parts.spacing, std::max(widest, stage->most()));
            if (height >= stage->most() / 2) {
                added -= height + parts.spacing;
            }
        }
        const bool shown = height >= stage->most() / 2;
        if (shown != node->active() || (shown && std::abs(node->height() - height) > 0.5F)) {
            node->setActive(shown).setHeight(shown ? height : 0);
            changed = true;
        }
    }
    float growth = parts.rowsMade > 0 ? std::clamp(spare / parts.rowsMade, 0.0F, MostRowGrowth) : 0;
    spare -= parts.rowsMade * growth;
    // Counted again, for a stage may have come or gone.
    const int gaps = PageParts::gaps(column);
    const float most = parts.spacing + MostGapGrowth;
    const float gap =
        gaps > 0 ? std::clamp(parts.spacing + spare / static_cast<float>(gaps), parts.spacing, most) : parts.spacing;
    spare -= static_cast<float>(gaps) * (gap - parts.spacing);
    // Past the widest gaps the foot keeps a margin and the rows go on growing into the rest, rather than leave a band
    // beneath them.
    if (parts.rowsMade > 0 && spare > MostFootRoom) {
        growth += std::min((spare - MostFootRoom) / parts.rowsMade, MostFurtherGrowth);
    }
    const auto growing = std::ranges::count_if(parts.rows, [](const auto& row) { return row.second->takesTheRest; });
    for (const auto& [row, roomy] : parts.rows) {
        float height = roomy->height * (1 + growth);
        float scale = 1 + growth;
        if (roomy->takesTheRest) {
            height += added / static_cast<float>(growing);
            scale = height / roomy->height;
            if (roomy->art && roomy->art->width() > 0) {
                // A picture grows no wider than its part, nor its part further than the picture.
                scale = std::clamp(row->width() / roomy->art->width(), 1 + growth, scale);
                height = roomy->height * scale;
            }
        }
        if (std::abs(row->height() - height) > 0.5F) {
            row->setHeight(height);
            if (roomy->art) {
                roomy->art->setScale(scale);
            }
            changed = true;
        }
    }
    if (std::abs(stack->style().spacing - gap) > 0.5F) {
        StackStyle style = stack->style();
        style.spacing = gap;
        stack->setStyle(style);
        changed = true;
    }
    if (changed) {
        column.layoutNow();
    }
}

RecyclingList& list(Node& parent) {
    auto& list = parent.addChild("List").stretch().add<RecyclingList>();
    list.setBarColor(CardEdge);
    return list;
}

void EmptyState::onCreate() {
    const Halo picture = halo(node(), pictureSize_);
    halo_ = &picture.halo;
    disc_ = &picture.disc;
    icon_ = &picture.icon;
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

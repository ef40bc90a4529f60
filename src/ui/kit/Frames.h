#pragma once

#include "engine/widgets/RecyclingList.h"
#include "ui/kit/Buttons.h"

// The frames that screens are built in.
namespace pellow::kit {

/// The name of a dialog's card, by which tools find it.
inline constexpr std::string_view DialogCardName = "Panel";

struct Dialog {
    Box& backdrop;
    /// The card with its title; scale or shake this.
    Node& panel;
    /// A column to fill. The card takes its height.
    Node& body;
    Text& title;
    Box& ribbon;
};

/// A card with a title ribbon, in the middle of a darkened screen. An empty title hides the ribbon.
Dialog dialog(Node& screen, std::string title, Tone tone = Blue, float width = DialogWidth);
/// Puts a round cross on a dialog's corner.
ExButton& closeButton(const Dialog& dialog, std::string name, Action action);

struct Page {
    Box& background;
    Box& header;
    Text& title;
    /// Everything below the header, edge to edge.
    Node& body;
};

/// A full screen with a header bar. `bottomInset` keeps the body clear of the tab bar or the banner.
Page page(Node& screen, std::string title, float bottomInset = 0);
/// Puts the back arrow into a page's header.
Icon& backButton(const Page& page, std::string name, Action action);

/// A column over the whole of `area` that keeps its parts to the top. A part marked with `grow` takes the height that
/// is left over, as a picture's stage does, so that the lowest part stands on the foot of the area.
Node& areaColumn(Node& area, float spacing = Gap, Insets padding = Insets::all(Margin));
/// Fills `parent` with a scrolling view and answers the column inside it, which keeps the margins.
Node& scrollColumn(Node& parent, float spacing = Gap, Insets padding = Insets::all(Margin));
/// Marks the view of a list of rows, which takes the height it is given: what its rows leave beneath them, however
/// few they are, is the list's own empty area.
struct RowList : Component {};
/// The same for the rows of a list, such as the achievements' cards, which come and go.
Node& listColumn(Node& parent, float spacing = Gap, Insets padding = Insets::all(Margin));
/// The same for a page of a few parts, such as cards of settings, which keep to its top: when they take less than the
/// view, the rows marked `roomy` grow into the height left over, so that the page reaches down to the foot of a 9:16
/// window. A taller window keeps that rhythm, and what it adds goes to the one part that grows.
Node& pageColumn(Node& parent, float spacing = Gap, Insets padding = Insets::all(Margin));
/// Marks a row of a page, at the height it has now, as one that grows with the others when the page has room. `art`,
/// if given, is scaled as the row grows.
Node& roomy(Node& row, Node* art = nullptr);
/// Marks the part of a page that takes what a window taller than 9:16 adds, such as a hero picture or a list that can
/// show more rows. It grows as a roomy row does to fill a 9:16 window. `art`, if given, is scaled as it grows, as far
/// as the part's width lets it, and the part then grows no further.
Node& grows(Node& part, Node* art = nullptr);
/// Marks the part of a screen that takes what a taller window adds, as a whole: what lies inside it may part.
struct TakesTheRest : Component {};
/// Marks what stands at the foot of a screen in place of its main action, such as a notice where a button stood: what
/// a taller window adds may gather over it as over the action.
struct InPlaceOfTheAction : Component {};
/// A picture at the head of a page column: a haloed icon that takes the room that the page leaves, up to `most` high,
/// and shows only when it has half of that. It is the part of its page that grows: a taller window widens it up to the
/// column's width.
Node& stage(Node& column, std::string icon, float most);
/// What a window taller than 9:16 adds to the height of the canvas, in units.
float addedHeight();
/// Fits a column of a page into `room`. Within what the room would be at 9:16, its stage takes what the column leaves
/// first, then its roomy rows grow alike, up to half as high again as they were made, and then the gaps widen by up to
/// a margin; what is left past a margin at the foot goes to the rows again, up to twice their height. What a taller
/// window adds goes to the stage and then to the part that grows, and what they cannot take stays at the foot, so that
/// the rows and gaps keep their 9:16 size. Nothing grows where the column holds more than the room.
void fillWithRows(Node& column, float room);
/// Fills `parent` with a list that holds only the rows in view.
RecyclingList& list(Node& parent);

/// What a list shows when it has nothing: a large icon and a line or two, in the middle of `parent`, and the button
/// that leads to what would fill it, if there is one.
class EmptyState : public Component {
public:
    static constexpr float PictureSize = 340;
    static constexpr float SmallPictureSize = 220;

    explicit EmptyState(float pictureSize = PictureSize) : pictureSize_(pictureSize) {}

    EmptyState& set(std::string icon, std::string message);
    /// Beneath the message.
    ExButton& addAction(std::string name, std::string text, Tone tone, Action action);
    /// The picture's halo in `edge`, its disc in `card`, and the icon and the message in `quiet`: the kit's navy
    /// unless told.
    void setColors(Color edge, Color card, Color quiet);

private:
    void onCreate() override;

    float pictureSize_;
    Box* halo_ = nullptr;
    Box* disc_ = nullptr;
    Icon* icon_ = nullptr;
    Text* message_ = nullptr;
};

EmptyState& emptyState(Node& parent, std::string icon, std::string message,
                       float pictureSize = EmptyState::PictureSize);

}  // namespace pellow::kit

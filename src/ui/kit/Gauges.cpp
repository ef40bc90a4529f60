/*
 * Builds small widgets out of boxes, texts and icons on child nodes. The free functions make and
 * size a node, then add a component whose `onCreate` makes the children that its setters write to,
 * so a node that is measured there needs its size first. The player's numbers reach the badge and
 * the coin counter through `followProfile`, which shows the profile at once and then on every
 * `profileChanged`.
 */
#include "ui/kit/Gauges.h"

#include <array>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"

namespace pellow::kit {
namespace {

constexpr float BadgeSize = 56;

// An avatar's number is its index here, so a new face belongs at the end: one put in the middle
// would change the face behind each later number.
constexpr std::array AvatarFaces = {"🦊", "🐼", "🐯", "🐸", "🐵", "🐨", "🦁", "🐰", "🐧", "🦉", "🐙", "🦄"};

/// Makes `node` a row that is as wide as its children.
void hug(Node& node, float spacing, float left, float right) {
    node.add<Stack>(Axis::Horizontal,
                    StackStyle{.spacing = spacing, .padding = {.left = left, .right = right}, .fit = true});
    node.add<KeepSize>();
}

class Spinner : public Component {
public:
    explicit Spinner(Color color) : color_(color) {}

    // The angle comes from the engine's clock alone, so no state needs advancing between frames.
    // The remainder is taken in double before it is narrowed to float, which keeps the motion
    // smooth however large the time grows.
    void draw(Canvas& canvas) const override {
        const float size = std::min(node().width(), node().height());
        const auto turn = static_cast<float>(std::fmod(engine().time().count(), 1.0));
        canvas.ring({}, size * 0.44F, size * 0.12F, color_.withAlpha(0.2F));
        canvas.arc({}, size * 0.44F, -360 * turn, 110, size * 0.12F, color_);
    }

private:
    void update() override {
        // A parked screen's spinner must not keep the window drawing.
        if (!node().worldRect().intersection(engine().root().rect()).empty()) {
            changed();
        }
    }

    Color color_;
};

}  // namespace

// With a profile at hand, `show` runs before this returns, so a caller must first have made what
// `show` writes to. Without one nothing is called, and the initial text stays until the signal
// comes.
void followProfile(const Owner& owner, std::function<void(const UserProfile&)> show) {
    const auto showProfile = [show = std::move(show)] {
        if (const UserProfilePtr profile = globals().userProfile) {
            show(*profile);
        }
    };
    showProfile();
    globals().profileChanged.connect(owner, showProfile);
}

void Badge::onCreate() {
    node().add<Box>(Red.face, Box::Round).setOutline(4, Color::White);
    // Qualified, for the class's own `label()` hides the kit's function here.
    label_ = &kit::label(node(), "", TextSize::Caption);
    label_->node().stretch();
}

// A count below 0 hides the badge too.
Badge& Badge::setCount(int count) {
    return setText(count > 0 ? std::to_string(count) : "");
}

Badge& Badge::setText(std::string text) {
    node().setActive(!text.empty());
    label_->setText(std::move(text));
    // Measured after the text is set. At a height of 56, a text 20 wide gives 48 and the badge
    // stays a circle of 56; one 40 wide makes a pill of 68.
    node().setWidth(std::max(node().height(), label_->preferredSize().x + 28));
    return *this;
}

Badge& Badge::showHeld(int UserProfile::*count) {
    followProfile(*this, [this, count](const UserProfile& profile) { setCount(profile.*count); });
    return *this;
}

Badge& badge(Node& parent) {
    // The offset leads to the badge's centre: 14 - 28 = -14 and 22 - 28 = -6, so its edges reach
    // 14 and 22 past the corner.
    Node& node = parent.addChild("Badge")
                     .setIgnoresLayout(true)
                     .setAnchor(Anchor::TopRight)
                     .setOffset({BadgeReach.x - BadgeSize / 2, BadgeReach.y - BadgeSize / 2})
                     .setSize({BadgeSize, BadgeSize});
    return node.add<Badge>().setText("");
}

void CoinCounter::onCreate() {
    node().add<Box>(Color::hex(0x07081E).withAlpha(0.55F), Box::Round);
    hug(node(), 12, 10, action_ ? 14 : 28);
    coin_ = &picture(node(), "coin", 66).node();
    label_ = &word(node(), "0", 46, TextColor, 150);
    if (action_) {
        icon(node(), "add_circle", 48, Green.face);
        node().add<Button>(action_);
    }
    // Comes last, as it may call `show` at once, which needs `label_`. The connection outlives
    // `setCoins`; the flag just mutes it.
    followProfile(*this, [this](const UserProfile& profile) {
        if (followsProfile_) {
            show(profile.coins);
        }
    });
}

CoinCounter& CoinCounter::setCoins(std::int64_t coins) {
    followsProfile_ = false;
    show(coins);
    return *this;
}

// Reads the profile itself, for changes made while the flag was off were skipped. Without a
// profile it shows 0.
CoinCounter& CoinCounter::showPlayersCoins() {
    followsProfile_ = true;
    show(globals().userProfile ? globals().userProfile->coins : 0);
    return *this;
}

void CoinCounter::show(std::int64_t coins) {
    coins_ = coins;
    label_->setText(groupedText(coins));
}

CoinCounter& coinCounter(Node& parent, std::string name, Action action) {
    constexpr float Height = Target;
    Node& node =
        parent.addChild(std::move(name)).place(Anchor::TopRight, {-Margin, (Height - HeaderHeight) / 2}, {260, Height});
    return node.add<CoinCounter>(std::move(action));
}

Text& coinAmount(Node& parent, std::string amount, float size, Color color) {
    Node& node = parent.addChild("CoinAmount").setHeight(size * 1.3F);
    hug(node, size / 4, 0, 0);
    picture(node, "coin", size * 1.15F);
    return word(node, std::move(amount), size, color);
}

void ProgressBar::onCreate() {
    node().add<Box>(WellColor, Box::Round);
    fill_ = &node().spawn<Box>("Fill", color_, Box::Round);
    label_ = &label(node(), "", std::min(node().height() * 0.66F, TextSize::Small));
    label_->node().stretch();
}

ProgressBar& ProgressBar::setValue(float value) {
    // Written so that NaN also ends as 0, which a plain clamp would let through.
    value_ = value > 0 ? std::min(value, 1.0F) : 0;
    layout();
    return *this;
}

ProgressBar& ProgressBar::setText(std::string text) {
    label_->setText(std::move(text));
    return *this;
}

ProgressBar& ProgressBar::setColor(Color color) {
    fill_->setColor(color);
    return *this;
}

void ProgressBar::layout() {
    const Vec2 size = node().size();
    // Never narrower than the bar is high, so that the round ends keep their shape: at 600 by 48,
    // a value of 0.05 gives 48 rather than 30. Only 0 hides the fill.
    fill_->node().setActive(value_ > 0).place(Anchor::Left, {}, {std::max(size.x * value_, size.y), size.y});
}

ProgressBar& progressBar(Node& parent, Vec2 size, Color color) {
    return parent.addChild("Progress").setSize(size).add<ProgressBar>(color);
}

Node& spinner(Node& parent, float size, Color color) {
    return parent.spawn<Spinner>("Spinner", color).node().setSize({size, size});
}

Text& chip(Node& parent, std::string text, Color color, float size) {
    Node& node = parent.spawn<Box>("Chip", color, Box::Round).node().setHeight(size * 1.7F);
    hug(node, 0, size * 0.7F, size * 0.7F);
    return word(node, std::move(text), size);
}

const int Avatar::Count = static_cast<int>(AvatarFaces.size());

void Avatar::onCreate() {
    node().add<Box>(WellColor, Box::Round);
    face_ = &icon(node(), "");
    picture_ = &node().spawn<Image>("Picture").setFit(ImageFit::Cover).setRadius(Box::Round);
    picture_->node().stretch(Insets::all(2));
    ring_ = &node().spawn<Box>("Ring", Color::Clear, Box::Round);
    ring_->node().stretch();
    setRing(Blue.face);
}

// Since this clears the picture, a caller that has both sets the avatar first.
Avatar& Avatar::setAvatar(int number) {
    face_->setIcon(AvatarFaces[number >= 0 && number < Count ? number : 0]);
    return setPicture({});
}

Avatar& Avatar::setPicture(Picture picture) {
    // Tested before the picture is moved from on the next line.
    face_->node().setActive(!picture);
    picture_->setPicture(std::move(picture));
    return *this;
}

Avatar& Avatar::setRing(Color color) {
    ring_->setOutline(std::max(node().width() / 20, 4.0F), color);
    return *this;
}

void Avatar::layout() {
    face_->node().setSize(node().size() * 0.62F);
    // Sets the same colour again to fit the outline to the new width: 8 at 160, and 4 from 80
    // down.
    setRing(ring_->outlineColor());
}

Avatar& avatar(Node& parent, float size, int number) {
    Node& node = parent.addChild("Avatar").setSize({size, size});
    node.add<KeepSize>();
    return node.add<Avatar>().setAvatar(number);
}

// Each letter becomes its regional indicator: "fr" gives U+1F1EB and U+1F1F7, which together show
// as one flag.
std::string flag(std::string_view countryCode) {
    constexpr char32_t RegionalA = 0x1F1E6;
    std::u32string letters;
    for (const char letter : toUpper(countryCode)) {
        if (letter >= 'A' && letter <= 'Z') {
            letters += RegionalA + (letter - 'A');
        }
    }
    // Both sizes count: "F1" has two characters but one letter, and "F1R" two letters but three
    // characters.
    return countryCode.size() == 2 && letters.size() == 2 ? encodeUtf8(letters) : "public";
}

}  // namespace pellow::kit

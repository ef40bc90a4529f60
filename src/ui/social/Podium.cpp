/*
 * Builds three steps with medals once, then fills or hides what stands on them as rankings come.
 * Each step holds a container with the name, score, portrait and flag, and hiding that container
 * empties the place while the step and its medal remain. Looks, slots_ and the rows share one
 * index, the order of the ranking, so the three must stay in step.
 */
#include "ui/social/Podium.h"

#include "ui/social/Players.h"

namespace pellow {
namespace {

struct PlaceLook {
    const char* name;
    const char* medal;
    Color metal;
    /// Left to right, 0 to 2.
    int column;
    float stepHeight;
    float portraitSize;
};

constexpr float Height = 590;
/// Where the steps stand on the floor of the podium.
constexpr float StepFloor = 8;
constexpr float NameHeight = 64;
// In the order of the ranking, not of the screen: the winner has index 0 but column 1, the middle.
constexpr PlaceLook Looks[Podium::Places] = {
    {"firstPlace", "medal_gold", kit::Gold.face, 1, 240, 190},
    {"secondPlace", "medal_silver", Color::hex(0xC9D2EE), 0, 200, 156},
    {"thirdPlace", "medal_bronze", Color::hex(0xE0935A), 2, 176, 156},
};

}  // namespace

void Podium::onCreate() {
    node().setHeight(Height);
    for (std::size_t index = 0; index < Places; ++index) {
        buildPlace(index);
    }
    // Hides the three containers until the first rows arrive.
    PopulatePodium({});
}

void Podium::buildPlace(std::size_t index) {
    const PlaceLook& look = Looks[index];
    Node& step = kit::card(node()).setGradient(kit::CardEdge, kit::CardColor).node();
    // The steps share the podium's width, as wide as the rows beneath it at every shape, a gap apart.
    const auto column = static_cast<float>(look.column);
    // Each step gives up two thirds of a gap in all: the left one on its right side, the middle
    // one a third on both sides, the right one on its left. So the widths stay equal and
    // neighbours stand one gap apart. The winner's step starts 590 - 8 - 240 = 342 below the top.
    step.setAnchors({column / 3, 0}, {(column + 1) / 3, 1})
        .setInsets({.left = column * kit::Gap / 3,
                    .top = Height - StepFloor - look.stepHeight,
                    .right = (2 - column) * kit::Gap / 3,
                    .bottom = StepFloor});
    const float medalSize = look.stepHeight * 0.5F;
    kit::picture(step, look.medal, medalSize).node().place(Anchor::Top, {0, -14});

    Slot& slot = slots_[index];
    slot.container = &step.addChild(look.name).stretch();
    slot.score = &kit::label(*slot.container, "", kit::TextSize::Body, look.metal);
    // Centres the score in what the medal leaves of the step: for the winner (240 - 120 - 14 - 64)
    // / 2 = 21 from the bottom.
    slot.score->node().dockBottom(NameHeight, (look.stepHeight - medalSize - 14 - NameHeight) / 2, kit::Gap);
    slot.name = &kit::label(*slot.container, "", kit::TextSize::Small);
    // The negative inset lifts the name above the step's top edge, 4 clear of it.
    slot.name->node().dockTop(NameHeight, -NameHeight - 4);

    slot.avatar = &kit::avatar(*slot.container, look.portraitSize).setRing(look.metal);
    // Clears the name, which reaches 68 above the step: the winner's portrait is raised by 64 + 8
    // + 190 = 262, its own height included.
    Node& portrait = slot.avatar->node().place(Anchor::Top, {0, NameHeight + 8 + look.portraitSize});
    slot.flag = &kit::icon(portrait, "", 54);
    slot.flag->node().place(Anchor::BottomRight, {8, 0});
    if (index == 0) {
        kit::picture(portrait, "crown", 110).node().place(Anchor::Top, {0, 84});
    }
}

void Podium::PopulatePodium(std::span<const ListViewItemDesc> rows) {
    // Runs over the places, not the rows, so that a shorter ranking also hides the places left
    // from a longer one.
    for (std::size_t index = 0; index < Places; ++index) {
        SetPodiumSlot(slots_[index], index < rows.size() ? &rows[index] : nullptr);
    }
}

void Podium::SetPodiumSlot(Slot& slot, const ListViewItemDesc* player) {
    slot.container->setActive(player != nullptr);
    if (player) {
        slot.name->setText(shownName(player->leftText1));
        slot.score->setText(player->rightText1);
        slot.flag->setIcon(player->flagSprite);
        // This avatar stands until the picture has come, and stays when there is none, for
        // loadPortrait then changes nothing.
        slot.avatar->setAvatar(player->leftImage1Sprite.value_or(0));
        loadPortrait(*slot.avatar, player->leftImage1Url, slot.pictureLoad);
    }
}

}  // namespace pellow

#pragma once

#include "ui/kit/Kit.h"

namespace pellow {

/// One row of the card gallery. A slot's `index` is its place in the whole gallery, from 0.
class CardsCollectionComponent : public Component {
public:
    static constexpr int Slots = 3;

    /// `onClick` is told where on the canvas the card lies.
    void addCard(int index, const Picture& card, std::function<void(Vec2)> onClick) {
        constexpr float Border = 8;
        Node& slot = addFrame(index).setOutline(Border, kit::Gold.face).node();
        auto& image = slot.spawn<Image>("Image", card).setFit(ImageFit::Cover).setRadius(kit::Corner - Border);
        image.node().stretch(Insets::all(Border));
        slot.setName("onCardClick:" + std::to_string(index));
        slot.add<Button>([onClick = std::move(onClick), &slot] { onClick(slot.worldPosition()); });
    }

    /// A slot still to fill: the back of a card, in one of the kit's colours by turns, with its number. `isNext` marks
    /// the one that the next card will take.
    void addEmptySlot(int index, bool isNext) {
        static constexpr kit::Tone Tones[] = {kit::Violet, kit::Blue, kit::Green, kit::Red};
        const kit::Tone& tone = Tones[index % std::size(Tones)];
        Box& frame = addFrame(index).setOutline(isNext ? 6 : 4, isNext ? tone.face : kit::CardEdge);
        Node& back = frame.node()
                         .spawn<Box>("Back", tone.face.withAlpha(isNext ? 0.22F : 0.12F), kit::Corner - 12)
                         .setOutline(3, tone.face.withAlpha(0.35F))
                         .node()
                         .stretch(Insets::all(22));
        // Two dots still to be joined, at corners that change from one card to the next.
        const bool rising = index % 2 == 0;
        for (const Vec2 corner :
             {rising ? Anchor::BottomLeft : Anchor::TopLeft, rising ? Anchor::TopRight : Anchor::BottomRight}) {
            back.spawn<Box>("Dot", tone.face.withAlpha(0.55F), Box::Round)
                .node()
                .place(corner, {corner.x < 0.5F ? 24.0F : -24.0F, corner.y < 0.5F ? 24.0F : -24.0F}, {40, 40});
        }
        kit::word(back, std::to_string(index + 1), kit::TextSize::Title, tone.face).node().setY(10);
        kit::icon(back, "lock", 48, tone.face.withAlpha(0.8F)).node().setY(-62);
        kit::followTheme(frame.node(), [&frame, isNext, tone](const kit::Surface& surface) {
            kit::paintWell(frame, surface);
            frame.setOutline(isNext ? 6 : 4, isNext ? tone.face : surface.cardEdge);
        });
    }

private:
    static constexpr float CardSize = 312;
    static constexpr float RowHeight = 326;

    void onCreate() override { node().setHeight(RowHeight); }

    Box& addFrame(int index) {
        Box& frame = kit::well(node());
        frame.node().setSize({CardSize, CardSize}).setX(static_cast<float>(index % Slots - 1) * (CardSize + kit::Gap));
        return frame;
    }
};

}  // namespace pellow

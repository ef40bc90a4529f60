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

    /// A slot still to fill, in the page's theme like the page around it.
    void addEmptySlot(int index) {
        Box& frame = addFrame(index).setOutline(4, kit::CardEdge);
        Icon& lock = kit::icon(frame.node(), "lock", 110, kit::CardEdge);
        lock.node().setY(24);
        Text& number = kit::label(frame.node(), std::to_string(index + 1), kit::TextSize::Small, kit::QuietText);
        number.node().setY(-76);
        kit::followTheme(frame.node(), [&frame, &lock, &number](const kit::Surface& surface) {
            kit::paintWell(frame, surface);
            lock.setColor(surface.cardEdge);
            number.setColor(surface.quietText);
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

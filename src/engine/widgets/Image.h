#pragma once

#include "engine/draw/Canvas.h"
#include "engine/draw/Picture.h"
#include "engine/widgets/Graphic.h"

namespace pellow {

enum class ImageFit {
    Contain,  ///< As large as fits, keeping its shape.
    Cover,    ///< Fills the node, keeping its shape and losing what sticks out.
    Stretch,
};

/// Where a partly filled image starts to show.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// Shows a picture in its node. Its colour tints the picture; with no picture it draws nothing.
class Image : public Graphic {
public:
    explicit Image(Picture picture = {}, Color tint = Color::White) : Graphic(tint), picture_(std::move(picture)) {}
    /// Shows the packaged picture of that name.
    explicit Image(std::string_view name, Color tint = Color::White) : Image(Picture::named(name), tint) {}

    Image& setPicture(Picture picture) { return set(*this, picture_, std::move(picture)); }
    Image& setPicture(std::string_view name) { return setPicture(Picture::named(name)); }
    Image& setColor(Color tint) { return set(*this, color_, tint); }
    Image& setFit(ImageFit fit) { return set(*this, fit_, fit); }
    /// Stretches the picture over the node but keeps a border this wide at its own size.
    Image& setNineSlice(float border) { return set(*this, border_, border); }
    /// Rounds the corners off; `Corners::Round` gives a round avatar.
    Image& setRadius(Corners corners) { return set(*this, corners_, corners); }
    /// Shows only a share, from 0 to 1. A radial fill starts at the top.
    Image& setFillAmount(float amount) { return set(*this, fillAmount_, std::clamp(amount, 0.0F, 1.0F)); }
    Image& setFillFrom(FillFrom from) { return set(*this, fillFrom_, from); }
    /// Blends from grey at 0 to full colour at 1.
    Image& setSaturation(float amount) { return set(*this, saturation_, std::clamp(amount, 0.0F, 1.0F)); }

    const Picture& picture() const { return picture_; }
    float fillAmount() const { return fillAmount_; }
    float saturation() const { return saturation_; }

    void draw(Canvas& canvas) const override;

private:
    Rect pictureRect(const Rect& area) const;
    Rect filledPart(const Rect& area) const;

    Picture picture_;
    ImageFit fit_ = ImageFit::Contain;
    float border_ = 0;
    Corners corners_;
    float fillAmount_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    float saturation_ = 1;
};

}  // namespace pellow

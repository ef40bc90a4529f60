/*
 * Draws a picture fitted to its node, whole or in part. A partial radial fill is drawn as a
 * sector; a partial straight one clips the canvas first, then draws like a full picture.
 */
#include "engine/widgets/Image.h"

#include "engine/scene/Node.h"

namespace pellow {

void Image::draw(Canvas& canvas) const {
    const Rect area = node().rect();
    if (!picture_ || area.empty() || fillAmount_ <= 0) {
        return;
    }
    const PictureStyle style{color_, saturation_};
    const Rect rect = pictureRect(area);
    const bool partial = fillAmount_ < 1;
    if (partial && (fillFrom_ == FillFrom::Clockwise || fillFrom_ == FillFrom::Anticlockwise)) {
        canvas.pictureSector(picture_, rect, 90, fillAmount_ * (fillFrom_ == FillFrom::Clockwise ? -360 : 360), style);
        return;
    }
    if (partial) {
        // The share counts from what shows inside the node, not from what Cover pushes outside it.
        canvas.clip(filledPart(rect.intersection(area)));
    }
    if (border_ > 0) {
        canvas.slicedPicture(picture_, area, border_, style);
    } else {
        canvas.maskedPicture(picture_, rect, area, corners_, style);
    }
}

Rect Image::pictureRect(const Rect& area) const {
    if (fit_ == ImageFit::Stretch || border_ > 0) {
        return area;
    }
    const Vec2 size = picture_.size();
    // A 200 by 100 picture in a 100 by 100 area gives 0.5 and 1: Contain draws it 100 by 50, Cover
    // 200 by 100.
    const float across = area.width / size.x;
    const float down = area.height / size.y;
    return Rect::around(area.center(),
                        size * (fit_ == ImageFit::Cover ? std::max(across, down) : std::min(across, down)));
}

Rect Image::filledPart(const Rect& area) const {
    // A quarter from the right spans 0.75 to 1 across, at full height.
    const float rest = 1 - fillAmount_;
    const Vec2 from{fillFrom_ == FillFrom::Right ? rest : 0, fillFrom_ == FillFrom::Top ? rest : 0};
    const Vec2 to{fillFrom_ == FillFrom::Left ? fillAmount_ : 1, fillFrom_ == FillFrom::Bottom ? fillAmount_ : 1};
    return Rect::between(area.pointAt(from), area.pointAt(to));
}

}  // namespace pellow

/*
 * Draws a half dial of coloured bands and swings a needle across it, turning the needle's angle
 * into a multiplier of 2, 3 or 5. swing starts an endless tween that feeds pointAt, which turns
 * the needle and reports the multiplier when it differs from multiplier_; lock cancels the tween
 * and answers that same field. drawFace reads the needle's rotation to choose the lit band, so the
 * picture and the result follow one angle.
 */
#include "ui/completion/MultiplierDial.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Drawing.h"
#include "ui/kit/Basics.h"

namespace pellow {
namespace {

constexpr float SwingAngle = 85;
constexpr float BestAngle = 22;
constexpr float GoodAngle = 63;

constexpr float Radius = 255;
constexpr float BandWidth = 116;
constexpr float BandGap = 1.6F;
constexpr float HubRadius = 38;
/// How far the band under the needle stands out.
constexpr float LitRise = 14;

/// A stretch of the dial, in the needle's angles.
struct Band {
    float from;
    float to;
    kit::Tone tone;

    float middle() const { return (from + to) / 2; }
};

constexpr Band Bands[] = {{-90, -GoodAngle, kit::Blue},
                          {-GoodAngle, -BestAngle, kit::Green},
                          {-BestAngle, BestAngle, kit::Red},
                          {BestAngle, GoodAngle, kit::Green},
                          {GoodAngle, 90, kit::Blue}};

void drawNeedle(Canvas& canvas) {
    constexpr Vec2 Blade[] = {{-17, 0}, {17, 0}, {3, Radius - 36}, {-3, Radius - 36}};
    canvas.fillPolygon(Blade, Color::White);
    canvas.fillCircle({}, HubRadius, Color::White);
    canvas.fillCircle({}, HubRadius * 0.4F, kit::CardColor);
}

}  // namespace

int MultiplierDial::multiplierAt(float angle) {
    // The remainder folds whole turns away, so 350 counts as -10 and gives 5. Both limits belong
    // to the better multiplier: 22 gives 5 and 63 gives 3.
    const float away = std::abs(std::remainder(angle, 360.0F));
    if (away <= BestAngle) {
        return 5;
    }
    return away <= GoodAngle ? 3 : 2;
}

float MultiplierDial::span() {
    // The lit band's outer edge lies at 255 + 7 + 65 = 327, which makes the span 654.
    return 2 * (Radius + LitRise / 2 + (BandWidth + LitRise) / 2);
}

void MultiplierDial::onCreate() {
    Node& face = node().spawn<Drawing>("Face", [this](Canvas& canvas) { drawFace(canvas); }).node();
    face_ = &face.setAnchor(Anchor::Bottom).setSize(Vec2{2, 2} * (Radius + BandWidth));
    setGrowth(1);
    for (const Band& band : Bands) {
        const float angle = radians(band.middle());
        kit::label(face, "x" + std::to_string(multiplierAt(band.middle())))
            .node()
            .setWidth(BandWidth)
            .setPosition(Vec2{-std::sin(angle), std::cos(angle)} * (Radius + 8));
    }
    needle_ = &face.spawn<Drawing>("Needle", drawNeedle).node().setSize(face.size());
}

void MultiplierDial::setGrowth(float growth) {
    node().setHeight((Radius + BandWidth / 2 + HubRadius + 16) * growth);
    face_->setOffset({0, (HubRadius + 6) * growth}).setScale(growth);
}

void MultiplierDial::drawFace(Canvas& canvas) const {
    const float angle = needle_->rotation();
    for (const Band& band : Bands) {
        // The band under the needle lights up and stands out.
        const bool lit = angle >= band.from && angle < band.to;
        const float rise = lit ? LitRise : 0;
        const float start = 90 + band.from + BandGap / 2;
        const float sweep = band.to - band.from - BandGap;
        const Color face = lit ? lerp(band.tone.face, Color::White, 0.12F) : band.tone.face;
        // Half the rise goes to the radius and the whole of it to the width, so the inner edge
        // stays at 197 (255 - 58 or 262 - 65) while the outer one moves from 313 to 327.
        canvas.arc({}, Radius + rise / 2, start, sweep, BandWidth + rise, face, LineCap::Flat);
        canvas.arc({}, Radius - BandWidth / 2 + 5, start, sweep, 12, band.tone.edge, LineCap::Flat);
    }
}

void MultiplierDial::swing() {
    cancelTweens(*this);
    // No band has the multiplier 0, so pointAt reports the first one again on every swing.
    multiplier_ = 0;
    pointAt(-SwingAngle);
    tween(*this)
        .value(-SwingAngle, SwingAngle, 1s, [this](float angle) { pointAt(angle); })
        .ease(Ease::InOutCubic)
        .yoyo()
        .ambient();
}

int MultiplierDial::lock() {
    cancelTweens(*this);
    return multiplier_;
}

void MultiplierDial::pointAt(float angle) {
    needle_->setRotation(angle);
    if (const int multiplier = multiplierAt(angle); multiplier != multiplier_) {
        multiplier_ = multiplier;
        onChanged_(multiplier);
    }
}

}  // namespace pellow

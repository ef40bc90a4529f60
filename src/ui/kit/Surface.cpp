#include "ui/kit/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/widgets/Icon.h"
#include "engine/widgets/Text.h"
#include "model/EventBusManager.h"
#include "model/UIGlobals.h"

namespace pellow::kit {
namespace {

// How far each part lies from the theme's background towards its banner, after the navy's proportions.
constexpr float BackgroundRise = 0.55F;
constexpr float CardRise = 0.75F;
constexpr float WellRise = 0.35F;
/// The edge stands out from the banner towards the text.
constexpr float EdgeLift = 0.14F;
constexpr float QuietFade = 0.35F;
/// How far a page tinted by the brightest colour goes towards its tone's lower edge; a darker colour tints less.
constexpr float TintShare = 0.6F;
constexpr float OutlineWidth = 6;

/// White text keeps at least this contrast, as on the kit's green; on a lighter face it gives way to dark.
constexpr float WhiteContrast = 2;

Color opaque(Color color) {
    return color.withAlpha(1);
}

void colourIcons(Node& node, Color color) {
    if (Icon* icon = node.get<Icon>()) {
        icon->setColor(color);
    }
    for (const auto& child : node.children()) {
        colourIcons(*child, color);
    }
}

}  // namespace

Surface surfaceOf(const Theme& theme) {
    const Color base = opaque(theme.gameBackgroundColor);
    const Color banner = opaque(theme.gameTopBannerColor);
    const Color text = opaque(theme.gameTopBannerTextColor);
    const Color card = lerp(base, banner, CardRise);
    return {.backgroundTop = lerp(base, banner, BackgroundRise),
            .backgroundBottom = base,
            .card = card,
            .cardEdge = lerp(banner, text, EdgeLift),
            .well = lerp(base, banner, WellRise),
            .header = card,
            .text = text,
            .quietText = lerp(text, banner, QuietFade)};
}

Surface themedSurface() {
    return surfaceOf(uiGlobals().gameTheme);
}

void paint(const Page& page, const Surface& surface) {
    page.background.setGradient(surface.backgroundTop, surface.backgroundBottom);
    page.header.setColor(surface.header);
    page.title.setColor(surface.text);
    colourIcons(page.header.node(), surface.text);
}

void paintCard(Box& card, const Surface& surface) {
    card.setColor(surface.card)
        .setOutline(card.outlineWidth() > 0 ? card.outlineWidth() : OutlineWidth, surface.cardEdge);
}

void paintWell(Box& well, const Surface& surface) {
    well.setColor(surface.well).setOutline(well.outlineWidth(), surface.cardEdge);
}

void paint(Tabs& tabs, const Surface& surface) {
    paintWell(*tabs.node().get<Box>(), surface);
    tabs.setQuietColor(surface.quietText);
}

Tone nearestTone(Color color) {
    const auto distance = [color](const Tone& tone) {
        const auto square = [](int difference) { return difference * difference; };
        return square(color.r - tone.face.r) + square(color.g - tone.face.g) + square(color.b - tone.face.b);
    };
    const std::array tones{Green, Blue, Violet, Red, Gold};
    return *std::ranges::min_element(tones, {}, distance);
}

Color tintOf(Color page, Color data) {
    // The tone is matched on the colour at full brightness, or every dark sky would match the same one.
    const int brightest = std::max({data.r, data.g, data.b, std::uint8_t{1}});
    const auto full = [brightest](std::uint8_t channel) {
        return static_cast<std::uint8_t>(channel * 255 / brightest);
    };
    const Color hue{full(data.r), full(data.g), full(data.b)};
    return lerp(page, nearestTone(hue).edge, TintShare * static_cast<float>(brightest) / 255);
}

Color inkOn(Color face) {
    const float white = (1 + 0.05F) / (luminance(face) + 0.05F);
    return white >= WhiteContrast ? TextColor : WellColor;
}

void followTheme(Node& owner, std::function<void(const Surface&)> apply) {
    apply(themedSurface());
    EventBusManager::subscribe(EvtType::ThemeChange, owner, [apply = std::move(apply)] { apply(themedSurface()); });
}

void paint(EmptyState& empty, const Surface& surface) {
    empty.setColors(surface.cardEdge, surface.card, surface.quietText);
}

void followTheme(EmptyState& empty) {
    followTheme(empty.node(), [&empty](const Surface& surface) { paint(empty, surface); });
}

float luminance(Color color) {
    const auto linear = [](std::uint8_t channel) { return std::pow(static_cast<float>(channel) / 255.0F, 2.2F); };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

}  // namespace pellow::kit

/*
 * Resamples, cuts and recolours arrays of pixels. resized() first works out for each axis which
 * source pixels make up each target pixel and with what weights, then sample() combines one
 * column's weights with one row's. The remaining methods copy whole rows or change pixels in
 * place. Opacity steers much of this: sample() lets clear pixels add no colour, and bleedEdges()
 * lends them a colour while they stay clear.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace pellow {
namespace {

/// The source pixels that one resampled pixel is made of, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// Averages the covered area when shrinking, and interpolates when growing.
std::vector<Taps> tapsFor(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    // The window is one target pixel wide when shrinking and one source pixel wide when growing.
    // From 4 to 2, the first target pixel covers 0 to 2 with weights 0.5 and 0.5. From 2 to 4, the
    // second covers 0.25 to 1.25 with weights 0.75 and 0.25.
    const float reach = std::max(step, 1.0F) / 2;
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        const float center = (static_cast<float>(i) + 0.5F) * step;
        const float low = std::max(center - reach, 0.0F);
        const float high = std::min(center + reach, static_cast<float>(from));
        all[i].first = static_cast<int>(low);
        for (float edge = std::floor(low); edge < high; ++edge) {
            // Dividing by the width left after clamping keeps the sum of the weights at 1 near the
            // borders, where part of the window is cut off.
            all[i].weights.push_back((std::min(edge + 1, high) - std::max(edge, low)) / (high - low));
        }
    }
    return all;
}

// Rounds to the nearest value for inputs from 0 up. The cap keeps larger ones from overflowing the
// byte.
std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(value < 255 ? value + 0.5F : 255);
}

/// Colours count by their opacity, or clear pixels would darken the edges.
Color sample(const Bitmap& source, const Taps& columns, const Taps& rows) {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    const Color* line = &source.pixels[static_cast<std::size_t>(rows.first) * source.width + columns.first];
    const float* columnWeights = columns.weights.data();
    const std::size_t columnCount = columns.weights.size();
    for (std::size_t row = 0; row < rows.weights.size(); ++row) {
        const float rowWeight = rows.weights[row];
        for (std::size_t column = 0; column < columnCount; ++column) {
            const Color pixel = line[row * source.width + column];
            // Since the weights of each axis add up to 1, the sum of these is the average opacity.
            // An opaque red pixel and a clear one, half each, give alpha 127.5 and still the full
            // red of 255.
            const float weight = rowWeight * columnWeights[column] * pixel.a;
            red += weight * pixel.r;
            green += weight * pixel.g;
            blue += weight * pixel.b;
            alpha += weight;
        }
    }
    if (alpha <= 0) {
        return Color::Clear;
    }
    return {toChannel(red / alpha), toChannel(green / alpha), toChannel(blue / alpha), toChannel(alpha)};
}

}  // namespace

// Negative sizes become 0. The pixel count reads the members through `this`, as the plain names
// are the unclamped parameters.
Bitmap::Bitmap(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) {
        return *this;
    }
    Bitmap result(newWidth, newHeight);
    // Must come before tapsFor(), which divides by the new size. An empty source gives a clear
    // bitmap of the size asked for.
    if (empty() || result.empty()) {
        return result;
    }
    const auto columns = tapsFor(width, newWidth);
    Color* target = result.pixels.data();
    for (const Taps& row : tapsFor(height, newHeight)) {
        for (const Taps& column : columns) {
            *target++ = sample(*this, column, row);
        }
    }
    return result;
}

Bitmap Bitmap::cropped(int x, int y, int cropWidth, int cropHeight) const {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // With x = -2 and a cropWidth of 5, columns 0 to 2 remain. A rectangle wholly outside gives a
    // negative size, which the constructor turns into an empty bitmap.
    Bitmap result(std::min(x + cropWidth, width) - left, std::min(y + cropHeight, height) - top);
    for (int row = 0; row < result.height && !result.empty(); ++row) {
        std::copy_n(&pixels[static_cast<std::size_t>(top + row) * width + left], result.width, &result.at(0, row));
    }
    return result;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height && !other.empty(); ++row) {
        std::copy_n(&other.pixels[static_cast<std::size_t>(row) * other.width], other.width, &at(x, y + row));
    }
}

void Bitmap::makeGrey() {
    for (Color& pixel : pixels) {
        // The weights add up to 256, so the shift brings white back to exactly 255.
        const auto brightness = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
        pixel = {brightness, brightness, brightness, pixel.a};
    }
}

void Bitmap::unpremultiply() {
    for (Color& pixel : pixels) {
        if (pixel.a != 0 && pixel.a != 255) {
            // At alpha 128, a stored 64 becomes 127.5 and rounds to 128. Alpha 0 has nothing to
            // divide by, and 255 would change nothing.
            const float gain = 255.0F / pixel.a;
            pixel = {toChannel(pixel.r * gain), toChannel(pixel.g * gain), toChannel(pixel.b * gain), pixel.a};
        }
    }
}

void Bitmap::bleedEdges() {
    Color* all = pixels.data();
    const auto count = static_cast<std::ptrdiff_t>(pixels.size());
    const std::ptrdiff_t neighbours[] = {-1, 1, -width, width, -width - 1, -width + 1, width - 1, width + 1};
    const auto bleed = [&](std::ptrdiff_t i, auto isInside) {
        for (const std::ptrdiff_t step : neighbours) {
            if (const auto other = i + step; isInside(other) && all[other].a != 0) {
                // Alpha stays 0, so a pixel filled here never counts as visible for the ones after
                // it, and colour spreads by one pixel only.
                all[i] = {all[other].r, all[other].g, all[other].b, 0};
                return;
            }
        }
    };
    // Only the pixels of the first and the last row, and one beyond each, have neighbours outside the bitmap.
    const std::ptrdiff_t reach = width + 1;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (all[i].a != 0) {
            continue;
        }
        if (i >= reach && i < count - reach) {
            // Most clear pixels lie among clear ones, which one look at all eight tells.
            const Color* above = all + i - width;
            const Color* below = all + i + width;
            if ((all[i - 1].a | all[i + 1].a | above[-1].a | above[0].a | above[1].a | below[-1].a | below[0].a |
                 below[1].a) != 0) {
                bleed(i, [](std::ptrdiff_t) { return true; });
            }
        } else {
            bleed(i, [&](std::ptrdiff_t other) { return other >= 0 && other < count; });
        }
    }
}

}  // namespace pellow

/*
 * Cuts one SVG into layers by rasterising it once for each group while the other groups are
 * hidden. Groups are found and hidden by replacing text, not by parsing XML, and their order in
 * the text becomes the drawing order. Each raster is cropped, and the centre of the crop is kept
 * so that the layer can be put back in its place.
 */
#include "islands/IslandDrawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/Strings.h"
#include "engine/draw/Bitmap.h"
#include "model/records/Islands.h"

namespace pellow {
namespace {

constexpr std::string_view GroupStart = "<g id=\"";
constexpr std::string_view HiddenGroupStart = "<g display=\"none\" id=\"";
/// The background and the ground keep the whole picture's size, because the views scale an island by its largest part.
constexpr int UncroppedLayers = 2;
/// Clear pixels around a piece, so that its edge stays smooth when it is scaled.
constexpr int Margin = 2;

// The text before the first marker belongs to no group, so the first part is dropped; each other
// part is cut at the quote that closes its id.
std::vector<std::string> groupIds(const std::string& svg) {
    std::vector<std::string> ids = split(svg, GroupStart);
    ids.erase(ids.begin());
    for (std::string& id : ids) {
        id = id.substr(0, id.find('"'));
    }
    return ids;
}

// Hides all groups, then shows the one asked for again. The closing quote is part of the match, so
// "tree" does not also bring back "tree2".
std::string withOnlyGroup(const std::string& svg, const std::string& id) {
    return replaceAll(replaceAll(svg, GroupStart, HiddenGroupStart), fmt::format("{}{}\"", HiddenGroupStart, id),
                      fmt::format("{}{}\"", GroupStart, id));
}

/// Empty when nothing shows.
Rect visibleArea(const Bitmap& bitmap) {
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    const Color* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, ++pixel) {
            if (pixel->a != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // `right` and `bottom` are the last visible pixels, so one is added: columns 3 to 5 give a
    // width of 3.
    return Rect::between({left, top}, {right + 1, bottom + 1});
}

}  // namespace

LayeredPicture splitDrawing(const std::string& name, const std::string& svg, int side) {
    LayeredPicture picture{name, {}};
    const Rect whole = Rect::between({0, 0}, {side, side});
    for (const std::string& id : groupIds(svg)) {
        const int order = static_cast<int>(picture.layers.size());
        Bitmap pixels = Picture::fromSvg(withOnlyGroup(svg, id)).pixels(side, side);
        Rect area = pixels.empty() ? Rect{} : order < UncroppedLayers ? whole : visibleArea(pixels);
        if (area.empty()) {
            throw std::runtime_error(fmt::format("The group \"{}\" of {} shows nothing", id, name));
        }
        // A negative inset grows the area. The cut keeps it inside the picture: columns 0 to 100
        // become 0 to 102, not -2 to 102.
        area = area.inset(-Margin).intersection(whole);
        Picture sprite(pixels.cropped(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                      static_cast<int>(area.height)),
                       id);
        // The first layer gets the name by which the layout writer finds the background. Rows
        // count down but positions count up: in a picture 800 high, a centre at row 200 lies at
        // 600.
        picture.layers.push_back({order == 0 ? std::string(ObjectDetails::BackgroundName) : id,
                                  std::move(sprite),
                                  {area.center().x, whole.height - area.center().y},
                                  order});
    }
    return picture;
}

}  // namespace pellow

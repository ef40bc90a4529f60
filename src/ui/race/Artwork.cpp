/*
 * Finds racers' portraits by a linear search over their ids, and picks a race background by
 * comparing its node's sides.
 */
#include "ui/race/Artwork.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace pellow {

ColorRaceAvatarLibrary ColorRaceAvatarLibrary::packaged() {
    constexpr int Portraits = 8;
    ColorRaceAvatarLibrary library;
    for (int i = 0; i < Portraits; ++i) {
        // Two digits, zero-padded: avatar_00 to avatar_07.
        const std::string id = fmt::format("avatar_{:02}", i);
        library.entries.push_back({id, Picture::named(id)});
    }
    return library;
}

Picture ColorRaceAvatarLibrary::Resolve(std::string_view avatarId) const {
    const auto entry = std::ranges::find(entries, avatarId, &Entry::avatarId);
    // An empty id gets no picture even if an entry has an empty id.
    return avatarId.empty() || entry == entries.end() ? Picture() : entry->sprite;
}

void ColorRaceAvatarLibrary::show(Image& portrait, std::string_view avatarId) const {
    const Picture picture = Resolve(avatarId);
    portrait.setPicture(picture).setEnabled(bool(picture));
}

void ColorRaceBackground::onCreate() {
    backgroundImage_ = &node().add<Image>().setFit(ImageFit::Cover);
    RefreshLayout();
}

void ColorRaceBackground::RefreshLayout() {
    constexpr float TabletRatio = 0.62F;
    const auto [width, height] = node().size();
    if (width > 0 && height > 0) {
        // Shorter side over longer, so turning the device changes nothing: 1080 by 1920 gives
        // 0.56, the phone's, and 3:4 gives 0.75, the tablet's.
        const float ratio = std::min(width, height) / std::max(width, height);
        backgroundImage_->setPicture(ratio < TabletRatio ? phoneBackground_ : tabletBackground_);
    }
}

}  // namespace pellow

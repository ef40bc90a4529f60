#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/Component.h"

namespace pellow {

class Image;

/// The racers' portraits, by the avatar ids of the configuration.
struct ColorRaceAvatarLibrary {
    struct Entry {
        std::string avatarId;
        Picture sprite;
    };

    static ColorRaceAvatarLibrary packaged();

    /// Empty for an id that it does not know.
    Picture Resolve(std::string_view avatarId) const;
    /// Hides the portrait when there is no picture for it.
    void show(Image& portrait, std::string_view avatarId) const;

    std::vector<Entry> entries;
};

/// Covers its node with the picture that suits its shape: the phone's or the tablet's.
class ColorRaceBackground : public Component {
public:
    void RefreshLayout();

private:
    void onCreate() override;
    void layout() override { RefreshLayout(); }

    Image* backgroundImage_ = nullptr;
    Picture phoneBackground_ = Picture::named("race_phone");
    Picture tabletBackground_ = Picture::named("race_tablet");
};

}  // namespace pellow

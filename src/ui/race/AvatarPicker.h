#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pellow {

class Box;
class Image;
class Text;
struct ColorRaceIdentityPool;

/// A grid of the identities that a player can race as, one of which is selected.
class AvatarPicker : public Component {
public:
    /// An index outside the pool selects the nearest tile.
    void BindAvatars(const ColorRaceIdentityPool* pool, int selected);
    int selected() const { return selected_; }

private:
    struct AvatarTile {
        Box* frame;
        Image* portrait;
        Box* namePlate;
        Text* label;
    };

    void onCreate() override;

    void OnAvatarTileClick(int index);
    void ApplyAvatarSelection();

    std::vector<AvatarTile> tiles_;
    int selected_ = 0;
};

}  // namespace pellow

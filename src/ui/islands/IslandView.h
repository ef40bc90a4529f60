#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "services/islands/IslandLayout.h"

namespace pellow {

class Image;

/// Shows an island in its node without holding up a frame: the layout is read and parsed in the background, and the
/// parts are placed one a frame, in grey. They come from the shared pool of images and go back to it.
class IslandView : public Component {
public:
    enum class Kind {
        Card,  ///< Has the background, logs what is missing, and leaves out a part without a picture.
        Tile,  ///< Has six places and no background; a part without a picture keeps its place.
    };

    explicit IslandView(Kind kind) : kind_(kind) {}

    /// Replaces what is shown. `onLoaded` is not called when the layout cannot be read. Loading goes on while the node
    /// is inactive.
    void load(IslandFiles files, Callback<> onLoaded);
    /// The same within this call, for art that must be in the next frame. False when the layout cannot be read.
    bool loadNow(const IslandFiles& files);
    /// Also abandons the loading.
    void clear();
    /// In layout order.
    const std::vector<Image*>& parts() const { return parts_; }

private:
    void onCreate() override;
    void onDestroy() override { clear(); }
    void layout() override;

    Routine loadParts(IslandFiles files, Callback<> onLoaded);
    Routine readLayout(Path file);
    void showBackground(const ObjectDetails& entry, const Path& file);
    bool addPart(const ObjectDetails& entry, const Path& file);
    /// Whether the entry took a place of its own.
    bool place(const ObjectDetails& entry, const Path& spritesFolder);

    Kind kind_;
    Image* mainImage_ = nullptr;
    Node* container_ = nullptr;
    std::optional<BuildingData> layout_;
    std::vector<Image*> parts_;
    Owner loading_;
};

}  // namespace pellow

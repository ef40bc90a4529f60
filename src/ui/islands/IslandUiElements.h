#pragma once

#include "engine/scene/Component.h"
#include "services/islands/IslandLayout.h"

namespace pellow {

class Image;
class IslandPlate;
class IslandView;

/// One island's card in the gallery. It shows a spinner until its island is loaded, and for good when that fails.
class IslandUiElements : public Component {
public:
    void Init(const IslandFiles& files, const MetaIslandsDef& metaIslandDef);
    void UpdateIslandProgress();
    void showspinner();
    void hidespinner();

    // For previewing an island's pieces one after another.

    /// Turns every part grey and goes back to the first.
    void HideColorIslandParts();
    void ShowColorPartially();
    /// These two bring a part into colour, frame by frame or over five seconds, and go on to the next.
    void RevealPartColor();
    void ApplyColorOnIslandPart();

private:
    void onCreate() override;
    /// Null past the last part.
    Image* previewedPart() const;

    MetaIslandsDef islandDef_;
    std::size_t partIndex_ = 0;
    RoutineHandle reveal_;
    Node* islandParent_ = nullptr;
    IslandView* view_ = nullptr;
    IslandPlate* plate_ = nullptr;
    Node* spinnerObj_ = nullptr;
};

}  // namespace pellow

#include "ui/shell/Feature.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "ui/shell/dialogs/StandardDialog.h"

namespace pellow {
namespace {

/// The controller of the scene between two scenes.
class EmptyScript : public Component {
    void onStart() override {
        engine().setBackground(uiGlobals().gameTheme.gameBackgroundColor);
        engine().loadScene(globals().nextScene);
        // An unknown name must not leave the player on a blank screen.
        if (!engine().sceneChangePending()) {
            engine().loadScene(GameScenes::Home);
        }
    }
};

}  // namespace

void addShellScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Empty, "Empty", [](Node& scene) { scene.add<EmptyScript>(); });
    addLoader(registry);
    addInfoDialogs(registry);
    addChoiceDialogs(registry);
    addInputDialog(registry);
}

}  // namespace pellow

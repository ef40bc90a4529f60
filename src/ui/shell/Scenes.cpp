#include "ui/shell/Scenes.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"

namespace pellow {

void hopToScene(std::string name) {
    globals().nextScene = std::move(name);
    engine().loadScene(GameScenes::Empty);
}

}  // namespace pellow

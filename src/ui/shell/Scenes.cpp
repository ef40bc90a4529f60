/*
 * Passes the scene's name on to Navigation::hopTo, which makes the change.
 */
#include "ui/shell/Scenes.h"

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/levels/Navigation.h"

namespace pellow {

void hopToScene(std::string name) {
    Navigation::hopTo(std::move(name));
}

}  // namespace pellow

/*
 * Registers scenes with the engine and keeps the rows that tell how screens are made. add fills in
 * a row that exists already, found through row, which throws for an unknown type. A scene's nodes
 * are built only when the engine calls the stored function.
 */
#include "ui/shell/ScreenRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Engine.h"
#include "ui/shell/RewardNotice.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {

void ScreenRegistry::addScene(int number, std::string name, std::function<void(Node&)> build) {
    engine().addScene(number, std::move(name), [build = std::move(build)](Node& canvas) {
        // Added first so that it lies behind; the screens come over it, and the reward notice over
        // both.
        Node& scene = canvas.addChild("Scene").stretch();
        canvas.addChild("ScreensManager").stretch().add<ScreensManager>();
        canvas.addChild("RewardNotice").add<RewardNotice>();
        build(scene);
    });
}

void ScreenRegistry::add(ScreenType type, ScreenFactory factory, std::function<std::any()> sample,
                         std::optional<int> scene) {
    // The row's flags are left alone. Adding a type twice replaces the earlier factory, sample and
    // scene.
    ScreenRegistryRow& entry = row(type);
    entry.obj = std::move(factory);
    entry.sample = std::move(sample);
    entry.scene = scene;
}

ScreenRegistryRow& ScreenRegistry::row(ScreenType type) {
    const auto found = std::ranges::find(rows_, type, &ScreenRegistryRow::type);
    if (found == rows_.end()) {
        throw std::invalid_argument("No such screen type: " + std::to_string(static_cast<int>(type)));
    }
    return *found;
}

}  // namespace pellow

#include "app/Application.h"

#include "app/Features.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Window.h"
#include "model/Codes.h"
#include "model/Model.h"
#include "platform/local/LocalPlatform.h"
#include "services/Services.h"
#include "services/account/NativeEventManager.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/standins/StandIns.h"

namespace pellow {
namespace {

platform::LocalOptions platformOptions(const ApplicationOptions& options) {
    return {.dataDir = options.dataDir,
            .settings = options.settings,
            .openUrl = options.openUrl,
            .copyToClipboard = [](const std::string& text) { engine().keyboard().setClipboard(text); },
            .recordOnly = !options.openUrl};
}

void reportLowMemory() {
    constexpr auto Message = "The system is short of memory";
    NativeEventManager::instance().ReceivedMemoryWarning(Message);
    MemoryManager::instance().ReceivedMemoryWarning(Message);
}

}  // namespace

/// Each part may use those before it for as long as it lives.
struct Application::Parts : Owner {
    explicit Parts(const ApplicationOptions& options)
        : random(options.seed),
          platform(platformOptions(options)),
          audio(options.openUrl ? Audio::Output::Device : Audio::Output::Silent),
          engine(options.windowSize) {}

    // The scene goes first, while everything that its last calls reach for is still there.
    ~Parts() { engine.shutDown(); }

    Log log;
    GameRandom random;
    platform::LocalPlatform platform;
    Graphics graphics;
    Audio audio;
    Engine engine;
    Model model;
    Services services;
    ScreenRegistry screens;
    StandIns standIns;
};

Application::Application(const ApplicationOptions& options) : parts_(std::make_unique<Parts>(options)) {
    engine().onFrameEnd.connect(*parts_, [this] { parts_->platform.update(); });
    if (Window* window = Window::find()) {
        window->onLowMemory.connect(*parts_, reportLowMemory);
    }
    addFeatures(parts_->screens);
    engine().loadScene(GameScenes::Splash);
}

Application::~Application() = default;

}  // namespace pellow

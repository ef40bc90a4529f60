// pellow-bench-window DATA_DIR FirstFrame|Home|Game|SCENE|SCREEN_TYPE
//
// Starts the game as `pellow` does, writes a line once it shows what was asked for, and stays until it is killed. A
// screen type opens that screen with its sample record, in its own scene.

#include <unistd.h>

#include "app/Application.h"
#include "base/Clock.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Picture.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Window.h"
#include "model/Globals.h"
#include "model/records/Profile.h"
#include "services/levels/LevelStart.h"
#include "store/DatabaseManager.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

void sayReady() {
    std::puts("ready");
    std::fflush(stdout);
}

Routine goTo(std::string scene) {
    while (engine().sceneName() != "Home") {
        co_await wait(0.1s);
    }
    co_await wait(2s);
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        popScreen(type);
    }
    GameState& state = *globals().currentGameState;
    state.gamePlayMode = GamePlayMode::NORMAL;
    state.levelNo = globals().userProfile->normalGameLevelsCompleted;
    if (const auto type = ScreenRegistry::typeNamed(scene)) {
        const ScreenRegistryRow& row = ScreenRegistry::instance().row(*type);
        if (row.scene && engine().sceneNumber() != *row.scene) {
            loadStoredLevel(state, true);
            engine().loadScene(*row.scene);
            co_await wait(2s);
        }
        pushScreen(*type, row.sample());
    } else if (scene != "Home") {
        loadStoredLevel(state, true);
        engine().loadScene(scene);
    }
    co_await wait(5s);
    sayReady();
}

void show(const Path& dataDir, const std::string& what) {
    const SystemClock clock;
    ApplicationOptions options{.dataDir = dataDir, .openUrl = [](const std::string&) { return false; }};
    std::shared_future<void> fontLibraries;
    Window window("Pellow", [&options, &fontLibraries] {
        checkDatabaseAhead(options);
        fontLibraries = openFontLibrariesAhead();
    });
    options.windowSize = window.pixelSize();
    if (what == "FirstFrame") {
        // Once it is shown, before what waits for it.
        window.onFirstFrame.connect(window, sayReady);
    }
    // As the game does: after the first frame, and before the sound and the network.
    window.onFirstFrame.connect(window, [&window] { window.setIcon(Picture::named("app_icon")); });
    const Application application(options);
    if (what == "FirstFrame") {
        // The frame is still drawn before the loop ends.
        engine().onFrameEnd.connect(window, [] { engine().requestQuit(); });
        window.run(engine());
        pause();
    } else {
        startRoutine(window, goTo(what));
        window.run(engine());
    }
}

}  // namespace
}  // namespace pellow

int main(int argc, char** argv) try {
    if (argc != 3) {
        throw std::runtime_error("This program is started by pellow-bench");
    }
    pellow::show(argv[1], argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

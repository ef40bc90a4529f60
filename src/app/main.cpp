#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Application.h"
#include "app/StartFailure.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Window.h"

namespace pellow {
namespace {

Path defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return Path(data) / "pellow";
    }
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/pellow";
}

void play(ApplicationOptions options) {
    const SystemClock clock;
    std::shared_future<void> fontLibraries;
    Window window("Pellow", [&options, &fontLibraries] {
        checkDatabaseAhead(options);
        fontLibraries = openFontLibrariesAhead();
    });
    options.windowSize = window.pixelSize();
    options.openUrl = [&window](const std::string& url) { return window.openUrl(url); };
    // The first frame need not wait for the icon to be rasterised. It comes before the sound and the network, which
    // open their libraries on threads of their own, so that opening the picture library does not wait for them.
    window.onFirstFrame.connect(window, [&window] { window.setIcon(Picture::named("app_icon")); });
    const Application application(options);
    window.run(engine());
}

}  // namespace
}  // namespace pellow

int main(int argc, char** argv) {
    using namespace pellow;

    ApplicationOptions options{.dataDir = defaultDataDir(), .seed = GameRandom::freshSeed()};
    CLI::App command("Pellow: join the coloured dots with lines until the grid is full.", "pellow");
    command.set_version_flag("--version", "Pellow " PELLOW_VERSION);
    command.add_option("--data-dir", options.dataDir, "Where progress and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_option("--set", options.settings, "Changes a setting for this run")->type_name("KEY=VALUE");
    CLI11_PARSE(command, argc, argv);

    try {
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Pellow cannot start. {}\n", error.what());
        showStartFailure(error.what());
        return EXIT_FAILURE;
    }
}

#include "app/Application.h"

#include <malloc.h>

#include <csignal>
#include <optional>
#include <system_error>

#include "app/Features.h"
#include "app/SaveWatch.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Window.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/EventBusManager.h"
#include "model/Model.h"
#include "platform/local/LocalHttp.h"
#include "platform/local/LocalPlatform.h"
#include "services/Services.h"
#include "services/account/NativeEventManager.h"
#include "store/DatabaseCheck.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/standins/StandIns.h"

namespace pellow {
namespace {

/// Blocks this large, such as rasters and the rows of a query, go back to the system as soon as they are freed. By
/// default the threshold rises with every such block freed, and the heap keeps what a scene has left behind.
constexpr int SeparateBlockBytes = 128 << 10;
/// The free top of the heap is kept up to this size, since what a frame allocates comes and goes there. The trim after
/// a scene has loaded or a screen has opened hands it back.
constexpr int KeptFreeBytes = 4 << 20;
/// Two seconds after a scene has loaded, what the last one freed is handed back; so is what building a screen left,
/// such as the race board's or the calendar's, since they come and stay within a scene.
constexpr Seconds TimeBeforeTrim = 2s;
/// Longer than a window waits between ambient frames.
constexpr Seconds TimeAfterCompacting = 0.5s;
/// Once the rasters kept for drawing have shrunk by this much since the heap was last trimmed, it is trimmed again:
/// the sizes that a tween left behind go a few seconds after it, and small rasters freed among blocks in use go back
/// only by a trim.
constexpr std::size_t RasterBytesBeforeTrim = 1 << 20;

platform::LocalOptions platformOptions(const ApplicationOptions& options) {
    return {.dataDir = options.dataDir,
            .settings = options.settings,
            .openUrl = options.openUrl,
            .copyToClipboard = [](const std::string& text) { engine().keyboard().setClipboard(text); },
            .recordOnly = !options.openUrl,
            .networkLater = Window::find() != nullptr};
}

void reportLowMemory() {
    constexpr auto Message = "The system is short of memory";
    NativeEventManager::instance().ReceivedMemoryWarning(Message);
    MemoryManager::instance().ReceivedMemoryWarning(Message);
}

std::string explainFolderError(const Path& dataDir, std::error_code error) {
    const bool isFull = error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
                        error == std::error_condition(EDQUOT, std::generic_category());
    if (isFull) {
        return fmt::format(
            "The disk that holds {} is full. Free some space and start Pellow again. Nothing that was saved is lost.",
            dataDir.string());
    }
    return fmt::format(
        "The data folder {} cannot be written ({}). Make it writable, or choose another with --data-dir. Nothing that "
        "was saved is lost.",
        dataDir.string(), error.message());
}

}  // namespace

/// Each part may use those before it for as long as it lives.
struct Application::Parts : Owner {
    explicit Parts(const ApplicationOptions& options)
        : random(options.seed),
          platform(platformOptions(options)),
          audio(options.openUrl ? Audio::Output::Device : Audio::Output::Silent),
          engine(options.windowSize),
          services(packageDir(), options.databaseCheck.get()) {}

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
    SaveWatch saveWatch{standIns};
    std::optional<Seconds> trimAt;
    /// The most that rasters have taken since the heap was last trimmed.
    std::size_t rasterBytes = 0;

    void trimHeap() {
        malloc_trim(0);
        rasterBytes = graphics.cachedBytes();
    }
};

void checkDatabaseAhead(ApplicationOptions& options) {
    options.databaseCheck = std::make_shared<DatabaseCheck>(options.dataDir / Constants::DatabaseName);
}

Application::Application(const ApplicationOptions& options) {
    // A limit on the size of files is to fail a write, as a full disk does, and not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    mallopt(M_MMAP_THRESHOLD, SeparateBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptFreeBytes);
    try {
        parts_ = std::make_unique<Parts>(options);
    } catch (const std::system_error& error) {
        throw std::runtime_error(explainFolderError(options.dataDir, error.code()));
    }
    engine().onFrameEnd.connect(*parts_, [this] {
        Parts& parts = *parts_;
        parts.platform.update();
        engine().wakeBy(parts.platform.nextUpdateDue());
        const std::size_t rasterBytes = parts.graphics.cachedBytes();
        parts.rasterBytes = std::max(parts.rasterBytes, rasterBytes);
        const bool due = parts.trimAt && Clock::instance().monotonic() >= *parts.trimAt;
        if (due) {
            parts.trimAt.reset();
            parts.trimHeap();
            // The glyphs of a screen gone, and of the tweens that brought this one in, are seldom wanted again. What
            // drawing the text again takes, the rasteriser keeps until the frame after.
            if (parts.graphics.compactGlyphs()) {
                parts.trimAt = Clock::instance().monotonic() + TimeAfterCompacting;
            }
        } else if (parts.rasterBytes >= rasterBytes + RasterBytesBeforeTrim) {
            parts.trimHeap();
        }
        if (parts.trimAt) {
            engine().wakeBy(*parts.trimAt);
        }
    });
    const auto trimLater = [this] { parts_->trimAt = Clock::instance().monotonic() + TimeBeforeTrim; };
    engine().onSceneLoaded.connect(*parts_, trimLater);
    EventBusManager::subscribe(EvtType::AnyScreenOpened, *parts_, trimLater);
    if (Window* window = Window::find()) {
        window->onLowMemory.connect(*parts_, reportLowMemory);
        // What the renderer lets go of once frames stop goes back too, however long a screen drew before it stood.
        window->onRest.connect(*parts_, [this] { parts_->trimHeap(); });
        // Opening the audio device, or loading the network library for a request to a real host, would slow down the
        // first frame, in which the graphics driver compiles its shaders.
        window->onFirstFrame.connect(*parts_, [this] {
            parts_->audio.openDevice();
            parts_->platform.localHttp().openNetwork();
        });
    }
    addFeatures(parts_->screens);
    engine().loadScene(GameScenes::Splash);
}

Application::~Application() = default;

}  // namespace pellow

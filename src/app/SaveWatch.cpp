/*
 * Hooks a check onto the engine's frames that writes unsaved database changes back and tells the
 * player through the presenter when saving starts to fail or works again. The check runs only when
 * a frame does, so it asks the engine to wake for the next try.
 */
#include "app/SaveWatch.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "engine/scene/Engine.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/local/Presenter.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"

namespace pellow {
namespace {

constexpr Seconds TimeBetweenTries = 3s;

platform::Presenter::Question warning() {
    return {
        .title = "Cannot save",
        .text = fmt::format("The disk is full, or this folder cannot be written:\n{}\n\nYour progress will be saved "
                            "as soon as that is put right. Please keep Pellow open until then.",
                            platform::device().dataDir().string()),
        .yes = "OK"};
}

}  // namespace

SaveWatch::SaveWatch(platform::Presenter& presenter) : presenter_(presenter) {
    engine().onFrame.connect(*this, [this] { check(); });
}

// The stored settings try again by themselves, at the end of every frame.
void SaveWatch::check() {
    Connection& database = DatabaseManager::instance().dbConn();
    if (database.hasUnsavedChanges()) {
        // `nextTry_` starts at zero, so the first try comes at once. One made at 10 s puts the
        // next at 13 s.
        if (const Seconds now = Clock::instance().monotonic(); now >= nextTry_) {
            nextTry_ = now + TimeBetweenTries;
            database.writeBack();
        }
        engine().wakeBy(nextTry_);
    }
    // Asked again, since the write above may just have succeeded.
    const bool unsaved = database.hasUnsavedChanges() || prefs().lastSaveFailed();
    if (unsaved && !warned_) {
        presenter_.ask(warning(), {});
    } else if (!unsaved && warned_) {
        presenter_.toast("Your progress has been saved.");
    }
    // Remembering the last state gives one warning for each run of failures, not one a frame.
    warned_ = unsaved;
}

}  // namespace pellow

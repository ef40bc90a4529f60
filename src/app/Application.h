#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Geometry.h"

namespace pellow {

class DatabaseCheck;

struct ApplicationOptions {
    Path dataDir;
    Vec2 windowSize{1080, 1920};
    std::uint64_t seed = 0;
    /// Each is "key=value".
    std::vector<std::string> settings;
    /// Opens a link on the desktop. Without it the game keeps to itself: nothing is heard, and links, shares and the
    /// clipboard are only recorded.
    std::function<bool(const std::string&)> openUrl;
    /// Started by `checkDatabaseAhead`.
    std::shared_ptr<DatabaseCheck> databaseCheck;
};

/// Starts checking the player's database on a thread of its own, for the Application made with these options, which
/// waits for it. A start opens its window meanwhile: that takes the longest.
void checkDatabaseAhead(ApplicationOptions& options);

/// Builds and owns the whole game, and starts it on the splash. Whoever owns it provides a Clock, feeds `engine()`
/// input and frames, and destroys it to quit.
class Application {
public:
    /// Throws, with a message for the player, when the settings, the data folder or the database cannot be used.
    explicit Application(const ApplicationOptions& options);
    ~Application();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pellow

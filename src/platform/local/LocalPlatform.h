#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Time.h"
#include "platform/Platform.h"

namespace pellow::platform {

class LocalAds;
class LocalDevice;
class LocalDocumentStore;
class LocalHttp;
class LocalRemoteConfig;
class LocalSharing;
class Presenter;

struct LocalOptions {
    Path dataDir;
    Path packageDir = pellow::packageDir();
    /// Each is "key=value", and goes over the packaged defaults and the data folder's settings.json.
    std::vector<std::string> settings;
    /// Opens an https or mailto link with the desktop's application for it, and tells whether that worked.
    std::function<bool(const std::string&)> openUrl;
    std::function<void(const std::string&)> copyToClipboard;
    /// Links, shares and the clipboard are only recorded; nothing reaches the desktop.
    bool recordOnly = false;
    /// Web requests for real hosts wait until `LocalHttp::openNetwork`, since the first of them opens the network
    /// library, and opening it would slow down the window's first frame.
    bool networkLater = false;
};

/// The outside services, played by this machine: they keep their state in files and need no server and no network.
///
/// It needs a Clock and a GameRandom that outlive it.
class LocalPlatform final : public Platform {
public:
    /// Throws std::runtime_error, with a message meant for the player, when a setting is wrong or another game is using
    /// the data folder.
    explicit LocalPlatform(LocalOptions options);
    /// Saves the stored settings. Answers that are still on their way are dropped.
    ~LocalPlatform() override;

    static LocalPlatform& instance();

    /// Call once a frame, after the game's own work: delivers the answers that are due and saves the stored settings.
    void update();
    /// When `update` next has work, on the clock's monotonic time, unless the game calls on a service before; a time
    /// that has come while it waits for another thread.
    Seconds nextUpdateDue() const;
    /// Changes a setting while the game runs. Throws SettingsError.
    void set(std::string_view key, std::string_view value);
    /// It is held weakly.
    void setPresenter(Presenter& presenter);

    Settings& settings() override;
    Prefs& prefs() override;
    Device& device() override;
    Http& http() override;
    Cloud& cloud() override;
    DocumentStore& documents() override;
    RemoteConfig& remoteConfig() override;
    Analytics& analytics() override;
    CrashReports& crashReports() override;
    Attribution& attribution() override;
    Push& push() override;
    Tournaments& tournaments() override;
    SocialNetwork& facebook() override;
    SignIn& apple() override;
    SignIn& google() override;
    Ads& ads() override;
    HeaderBidding& bidding() override;
    Sharing& sharing() override;
    Review& review() override;
    void forgetPlayer(const std::vector<std::string>& ids) override;

    /// The other side of the services: for publishing content, and for looking at what the game did.
    LocalDevice& localDevice();
    LocalDocumentStore& localDocuments();
    LocalRemoteConfig& localRemoteConfig();
    LocalHttp& localHttp();
    LocalAds& localAds();
    LocalSharing& localSharing();
    /// The records of "analytics", "attribution" or "crashes", oldest first, each as JSON text.
    std::vector<std::string> journal(std::string_view name) const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace pellow::platform

#pragma once

#include <functional>

#include "platform/Cloud.h"

namespace pellow::platform {

class LocalContext;

/// The cloud is there unless the setting "cloud.available" says otherwise.
class LocalCloud final : public Cloud {
public:
    explicit LocalCloud(LocalContext& context) : context_(context) {}

    void checkDependencies(Callback<const Outcome&> done) override;
    std::string unusableReason() const override;

private:
    LocalContext& context_;
};

/// Serves each key from the packaged file config/remote/<key>.json. A file remote/<key>.json in the services' folder
/// takes its place, and is served as it stands.
class LocalRemoteConfig final : public RemoteConfig {
public:
    /// Gives a key's value at this UTC time. `packaged` is the key's packaged text, or empty.
    using Publisher = std::function<std::string(const std::string& packaged, DateTime now)>;

    explicit LocalRemoteConfig(LocalContext& context) : context_(context) {}

    void setDefaults(std::map<std::string, std::string> defaults) override;
    void fetchAndActivate(Callback<const Outcome&> done) override;
    std::string value(const std::string& key) const override;
    DateTime lastFetchTime() const override { return lastFetchTime_; }

    /// Computes a value that depends on the date, so that it never goes stale.
    void publish(const std::string& key, Publisher publisher);

private:
    Outcome fetch();

    LocalContext& context_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, Publisher> publishers_;
    DateTime lastFetchTime_;
};

}  // namespace pellow::platform

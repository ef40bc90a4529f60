#pragma once

#include "base/Time.h"
#include "platform/Push.h"

namespace pellow::platform {

class LocalContext;

/// Delivers each file <sender>.txt that is put into push/<token>/ of the services' folder, and removes it.
class LocalPush final : public Push {
public:
    explicit LocalPush(LocalContext& context) : context_(context) {}

    void start() override;
    void requestToken(Callback<const Result<std::string>&> done) override;
    bool hasPermission() const override;
    void requestPermission(Callback<Permission> done) override;

    void update();
    /// When the inbox is next looked at.
    Seconds nextDue() const { return started_ ? nextLook_ : Seconds::max(); }

private:
    std::string token();

    LocalContext& context_;
    bool started_ = false;
    bool tokenAnnounced_ = false;
    Seconds nextLook_{};
};

}  // namespace pellow::platform

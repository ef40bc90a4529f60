#pragma once

#include "platform/Device.h"

namespace pellow::platform {

class LocalContext;

/// A desktop that reports itself as the phone its settings describe.
class LocalDevice final : public Device {
public:
    explicit LocalDevice(LocalContext& context) : context_(context) {}

    Path dataDir() const override;
    std::string appVersion() const override;
    bool isOnline() const override;
    bool isAndroid() const override;
    int apiLevel() const override;
    std::string operatingSystem() const override;
    std::string model() const override;
    bool isTablet() const override;
    int memoryMegabytes() const override;
    std::string language() const override;
    std::string uniqueId() override;
    std::string bootId() const override;
    void pulse(Haptic haptic) override;

    /// There is nothing to feel on a desktop, so pulses are only counted.
    int pulses() const { return pulses_; }

private:
    LocalContext& context_;
    int pulses_ = 0;
};

}  // namespace pellow::platform
